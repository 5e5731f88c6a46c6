/*
 * Looks players up by name in a popup on the game layer. The typed name goes out as an event, the
 * results are read from the proxy's friendSearchList, and the update event makes the list read
 * them again. The list's callbacks keep no copy, and closing the view empties the shared results
 * so that the next opening does not begin with old ones.
 */
#include "screens/friend/friend_search.h"

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/friend/friend_data_proxy.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "ui/popup_layers.h"
#include "ui/ui_style.h"

namespace gm::Friend {
namespace {

constexpr char INFO[] = "frame_layer/info_layer/";
constexpr double PLACEHOLDER_DELAY = 0.3;

FriendDataProxy& friends() {
    return fw::getDataProxy<FriendDataProxy>();
}

}  // namespace

void FriendSearchRow::show(const SearchResult* player) {
    const auto text = [this](std::string_view name) { return _item->child<pf::Label>(name); };
    _item->child("Image_17")->setVisible(player != nullptr);
    // Without a player the row takes no touches, so a tap handler left from an earlier player
    // cannot open a card.
    _item->setTouchEnabled(player != nullptr);
    if (!player) {
        for (const char* name : {"palyername", "level", "online"}) text(name)->setText("");
        return;
    }
    text("palyername")->setText(player->name);
    text("level")->setText(std::to_string(player->level));
    const auto online = text("online");
    online->setText(player->online ? "在线" : "离线");
    online->setTextColor(Util::colorWithId(player->online ? 13 : 8));
    // The id is copied into the handler because player points into the results, which may be
    // replaced before the tap.
    _item->setOnTap([id = player->id] { fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, id); });
}

FriendSearch::FriendSearch() : View(std::string(FRIEND_SEARCH.name)) {}

void FriendSearch::initialize() {
    widgetFromJsonFile("ui/new_friend_searchpanel.json");
    popupParent(Layer::Game)->addChild(getLayer());
    addEventHandler(GLOBAL_EVENT.UPDATE_SEARCH_RESULT, &FriendSearch::onUpdateSearchResult);
    _name = child<pf::EditBox>(std::string(INFO) + "searchbg/name");
    _name->setMaxLength(NAME_LENGTH);
    after(PLACEHOLDER_DELAY, [this] { _name->setPlaceholder("请输入好友名称"); });
    onTap(std::string(INFO) + "button_search", &FriendSearch::search);
    onTap("frame_layer/info_layer/close_btn", [this] {
        _name->setEnabled(false);
        _name->setVisible(false);
        closeView();
    });
    _list = Common::RowList<FriendSearchRow>::addTo(
        *child(std::string(INFO) + "list"),
        {
            .layout = "ui/new_friend_search_items.json",
            .count = [] { return static_cast<int>(friends().friendSearchList.size()); },
            .fill =
                [](FriendSearchRow& row, int index) {
                    // Rows count from 1: with three results, row 3 takes found[2] and row 4 is
                    // blanked.
                    const auto& found = friends().friendSearchList;
                    row.show(index <= std::ssize(found) ? &found[index - 1] : nullptr);
                },
            .gap = 4,
        });
}

pf::NodePtr FriendSearch::getPopAnimationNode() {
    return child("frame_layer/info_layer");
}

void FriendSearch::finalize() {
    friends().friendSearchList.clear();
}

void FriendSearch::search() {
    const std::string name = _name->text();
    // Tapping again with the same name does nothing. The name is remembered before the empty
    // check, so an empty box warns once, and searching for Ann, then nothing, then Ann sends Ann
    // twice. Being an optional, the memory starts out unequal even to an empty string.
    if (_lastSearched == name) return;
    _lastSearched = name;
    if (name.empty()) return prompts().toast("好友名称不能为空");
    fw::sendGlobalEvent(GLOBAL_EVENT.SNED_SEARCH_FRIEND, name);
}

void FriendSearch::onUpdateSearchResult() {
    child(std::string(INFO) + "noplayer")->setVisible(friends().friendSearchList.empty());
    _list->reload();
}

}  // namespace gm::Friend
