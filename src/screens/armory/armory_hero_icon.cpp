/*
 * Extends the plain hero head with three groups of extra widgets: two requirement lines, a claim
 * button and a claimed mark. initialize creates them all, and setArmoryState then picks the group
 * to show, so it can be called only after initialize and has to be called once before the icon
 * looks right. The claim button sends the request itself; the icon's state changes only when its
 * owner sets it.
 */
#include "screens/armory/armory_hero_icon.h"

#include <array>

#include "model/armory/armory_data_proxy.h"
#include "model/core/util.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "tables/t_armory_give_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::Armory {
namespace {

constexpr pf::Color VALUE_COLOUR{0xff, 0xd7, 0x6a};
constexpr double REQUIREMENT_COLUMN = 16;  ///< where a caption ends and its value begins

std::shared_ptr<pf::Label> addLine(pf::Node& parent, const std::string& text, pf::Vec2 at) {
    auto label = pf::make<pf::Label>(text, 20, pf::colors::White);
    label->setOutline(pf::Color{0x20, 0x13, 0x13}, 2);
    label->setAnchor({0.5, 0.5});
    label->setPosition(at);
    parent.addChild(label);
    return label;
}

/// A white caption ending at `at` and its value after it in the value colour, so that two lines share one column.
std::array<std::shared_ptr<pf::Label>, 2> addRequirement(pf::Node& parent, const std::string& caption, int value,
                                                         pf::Vec2 at) {
    auto name = addLine(parent, caption, at);
    auto amount = addLine(parent, std::to_string(value), at);
    amount->setTextColor(VALUE_COLOUR);
    // Labels are anchored at their centre, so each is shifted by half its width to meet at at.x.
    // With at.x 16, a caption 100 wide is centred at -34 and a value 40 wide at 36, and both touch
    // 16.
    name->setX(at.x - name->width() / 2);
    amount->setX(at.x + amount->width() / 2);
    return {name, amount};
}

}  // namespace

// The row is kept by reference, so it has to outlive the icon.
UiArmoryHeroIcon::UiArmoryHeroIcon(const tables::ArmoryGive& giveRow, bool showBackground)
    : UIHeroIcon(giveRow.hero_id, showBackground), _row(giveRow) {}

void UiArmoryHeroIcon::initialize() {
    UIHeroIcon::initialize();
    setStar(_row.hero_star);
    setQuality(_row.hero_quality);
    if (const auto* hero = Util::getHeroInfo(_row.hero_id)) {
        setStyle(hero->style);
        setRace(hero->race);
    }
    _claimed = addLine(*this, "已领取", {0, -70});
    _claimed->setTextColor(pf::Color{0x00, 0xf3, 0x0b});
    _claim = UiFactory::createButton("anniu_lv_xiao.png");
    _claim->setTitle("可领取");
    _claim->setTitleFontSize(20);
    _claim->setScale(0.9);
    _claim->setPosition({0, -72});
    _claim->setName("claim");
    addChild(_claim);
    _levelNeed = addRequirement(*this, "等级要求：", _row.need_level, {REQUIREMENT_COLUMN, -58});
    _powerNeed = addRequirement(*this, "战力要求：", _row.need_power, {REQUIREMENT_COLUMN, -90});
    // The index is copied so that the tap handler holds neither the icon nor its row.
    const int giveIndex = _row.index;
    _claim->setOnTap([giveIndex] { fw::getDataProxy<ArmoryDataProxy>().net().send39001(giveIndex); });
}

void UiArmoryHeroIcon::setArmoryState(STATE state) {
    _state = state;
    for (const auto& label : {_levelNeed[0], _levelNeed[1], _powerNeed[0], _powerNeed[1]}) {
        label->setVisible(state == NOT_OPEN);
    }
    Util::setShown(_claim, state == CAN_GET);
    _claimed->setVisible(state == HAS_GET);
}

}  // namespace gm::Armory
