#include "screens/union/player_row.h"

#include "model/core/global_events.h"
#include "model/core/markup.h"
#include "platform/widgets/label.h"
#include "ui/icons/user_icon.h"
#include "ui/text/rich_text_field.h"

namespace gm::Union {
namespace {

constexpr double NAME_WIDTH = 200;
constexpr double NAME_SIZE = 20;

}  // namespace

PlayerRow::PlayerRow(pf::Widget& item) : _item(&item), _box(item.child<pf::Widget>("content")) {
    if (const auto laidOut = _box->findChild("userIcon")) laidOut->setVisible(false);
    const auto holder = _box->child("head");
    _head = holder->add<Util::UIUserIcon>();
    _head->setName("userIcon");
    _head->setScale(holder->height() / Util::UIUserIcon::getContentSize().height);
    _head->setPosition(holder->width() / 2, holder->height() / 2);
    _box->setTouchEnabled(true);
    // The menu opens where the touch ended, once the tap is over.
    _box->setOnTouch([this](const pf::Touch& touch) { _touchEnd = touch.position; });
    _box->setOnTap([this] { openMenu(_touchEnd); });
}

std::shared_ptr<pf::Label> PlayerRow::label(std::string_view name) const {
    return _box->child<pf::Label>(name);
}

void PlayerRow::showPerson(Id64 id, const std::string& nick, bool linked) {
    _head->setUserId(id);
    const auto holder = _box->child<pf::Widget>("PanelName");
    holder->removeAllChildren();
    const auto name = holder->add<RichTextField>();
    const std::string text = linked ? "@U@@@@" + escapeMarkup(nick) + "@e" : escapeMarkup(nick);
    name->setText(text, NAME_WIDTH, NAME_SIZE, LCColor::BROWN);
    name->setPosition(0, holder->height() / 2 + name->getSize().height / 2);
    // The link has no id of its own: its pieces take the tap, so the card opens from them.
    if (linked) name->setOnTextTap([id] { fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, id); });
}

}  // namespace gm::Union
