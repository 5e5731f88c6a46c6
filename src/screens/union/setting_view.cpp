/*
 * Lets the player change the guild's badge, short name, join rule and lowest joining level in one
 * dialog. initialize fills the fields from the guild's record; edits stay in the widgets, and the
 * badge previews the icon and the short name. Nothing is sent until onTouchOk has checked the
 * typed values and passes them on in a single request.
 */
#include "screens/union/setting_view.h"

#include <charconv>

#include "model/core/prompts.h"
#include "model/union/union_command.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/widgets/edit_box.h"
#include "screens/union/create_view.h"
#include "screens/union/union_panel.h"
#include "ui/choices/drop_down_list.h"
#include "ui/icons/union_icon.h"
#include "ui/node_helpers.h"

namespace gm::Union {
namespace {

constexpr double RULE_WIDTH = 200;
constexpr int LEVEL_CHARACTERS = 5;

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text and
// an overflowing number give nothing.
std::optional<int> numberOf(const std::string& typed) {
    int number = 0;
    const auto [end, fault] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    if (fault != std::errc() || end != typed.data() + typed.size() || typed.empty()) return std::nullopt;
    return number;
}

}  // namespace

// Returns the message to show, or nothing if the level is acceptable. Text that is no number gets
// the same message as an empty field; the opening level itself is allowed.
std::optional<std::string> joinLevelFault(const std::string& typed, int openLevel) {
    const auto level = numberOf(typed);
    if (!level) return "入会等级不能为空";
    if (*level < openLevel) return "入会等级不能小于" + std::to_string(openLevel) + "级";
    return std::nullopt;
}

UnionSettingView::UnionSettingView() : View(std::string(UNION_SETTING_VIEW.name)) {}

void UnionSettingView::initialize() {
    const auto& proxy = unionProxy();
    if (!proxy.hasUnion()) return closeView();
    loadLayout("ui/new_unionsetting.json");
    setModal(true);
    const auto& guild = *proxy.myUnion();
    _badge = Util::addCentred<UnionIcon>(*child("frame/bg/badge"));
    _badge->setIconId(guild.iconId());
    _badge->setDesc(guild.shortName());

    _joinRule = child("frame/bg/joinRule")->add<DropDownList>(true, RULE_WIDTH, DropDownList::Callback{});
    _joinRule->setDataList({"需要批准后加入", "所有人可直接加入"});
    const bool known = guild.joinType == NEEDS_APPROVAL || guild.joinType == FREE;
    // The selected index is sent back as the join type, so the order of the entries above must
    // match those values. A type other than these two is shown as free joining.
    _joinRule->setSelectIndex(known ? guild.joinType : FREE);

    _shortName = child<pf::EditBox>("frame/bg/ImageShortName/input");
    _shortName->setText(guild.shortName());
    // The badge takes the new short name when editing returns, not at each keystroke.
    _shortName->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) _badge->setDesc(_shortName->text());
    }));
    _joinLevel = child<pf::EditBox>("frame/bg/ImageLvl/input");
    _joinLevel->setMaxLength(LEVEL_CHARACTERS);
    _joinLevel->setMode(pf::EditBox::Mode::Numeric);
    _joinLevel->setText(std::to_string(guild.joinLvl));

    onTap("frame/bg/ButtonSelectIcon", [this] {
        const pf::Vec2 corner = chooserCorner(*child("frame/bg/ButtonSelectIcon"));
        UnionIconList::show(corner.x, corner.y, makeHandle([this](int iconId) { _badge->setIconId(iconId); }));
    });
    onTap("frame/bg/ButtonOk", &UnionSettingView::onTouchOk);
    onTap(getCloseBtn(), &UnionSettingView::closeView);
}

pf::NodePtr UnionSettingView::getPopAnimationNode() {
    return child("frame");
}

pf::WidgetPtr UnionSettingView::getCloseBtn() {
    return child<pf::Widget>("frame/ButtonClose");
}

// The first fault found is shown and the dialog stays open with the input kept. Past the checks
// the level is known to parse, which is why its number can be read without another test.
void UnionSettingView::onTouchOk() {
    auto& proxy = unionProxy();
    const std::string shortName = _shortName->text();
    auto fault = shortNameFault(shortName);
    if (!fault) fault = joinLevelFault(_joinLevel->text(), proxy.UNION_OEPN_LEVEL);
    if (fault) return prompts().toast(*fault);
    if (proxy.hasUnion())
        proxy.net().send33006(shortName, _badge->iconId(), _joinRule->selectIndex(), *numberOf(_joinLevel->text()));
    closeView();
}

}  // namespace gm::Union
