/*
 * Shows the free heroes on a carousel, with the player's level and power, the attributes of the
 * hero in the middle and a recommended hero beside them. Each table row becomes one icon, judged
 * claimable or not when it is made; the bound list of claimed indices later marks icons as claimed
 * and moves the carousel to the next one of interest. Icons are kept in carousel order, and touch,
 * tip and jump all rely on position p being element p - 1.
 */
#include "screens/armory/give_hero_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/armory/armory_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/route.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/armory/armory_hero_icon.h"
#include "screens/armory/armory_view.h"
#include "tables/t_armory_give_recommend_table.h"
#include "tables/t_armory_give_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/motion/link_icon.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Armory {
namespace {

constexpr double TAP_DISTANCE = 20;
constexpr double TIP_DELAY = 0.4;
constexpr double REQUIREMENT_ROOM = 32;  ///< the two requirement lines hang below the lowest head

ArmoryDataProxy& board() {
    return fw::getDataProxy<ArmoryDataProxy>();
}

}  // namespace

GiveHeroView::GiveHeroView() : View("Armory.GiveHeroView") {}

void GiveHeroView::initialize() {
    widgetFromJsonFile("ui/new_armory_give.json");
    const CharacterVO& player = Util::getCharacterVO();
    child<pf::Label>("give/level")->setText(std::to_string(player.level()));
    child<pf::Label>("give/power")->setText(std::to_string(player.teamEstimate()));

    const auto holder = child("give/carousel");
    _carousel = holder->add<Util::UILinkIcon>(
        pf::Vec2{0, 0}, pf::Vec2{holder->width(), holder->height()},
        [this](int position) { return createIcon(position); },
        [this](int, int position) {
            // Each change of the middle icon restarts the delay, so turning quickly past several
            // heroes fills the tip only for the one where the carousel rests.
            _tipTimer.remove();
            _tipTimer = after(TIP_DELAY, [this, position] { showTip(position); });
        },
        1, REQUIREMENT_ROOM);
    showRecommend();
    // Repeated each frame because the icons move with the carousel while it is dragged or gliding.
    everyFrame([this] { hideCutIcons(); });
    // Bound after the carousel is built, since applyClaimed needs both it and the icons.
    bind(board().armoryGiveHeroVo.hasGetIndexList, &GiveHeroView::applyClaimed);
}

pf::NodePtr GiveHeroView::createIcon(int position) {
    const auto& rows = board().armoryGiveHeroVo.armoryGiveCfgDataList;
    // Positions count from 1; 0 or one past the last row yields no icon.
    if (position < 1 || position > std::ssize(rows)) return nullptr;
    const tables::ArmoryGive& row = *rows[position - 1];
    auto icon = pf::make<UiArmoryHeroIcon>(row, true);
    icon->setName("give_" + std::to_string(row.index));
    const CharacterVO& player = Util::getCharacterVO();
    // Both limits are inclusive: level 30 meets a need of 30, but too little power still leaves
    // the hero closed.
    const bool met = player.level() >= row.need_level && player.teamEstimate() >= row.need_power;
    icon->setArmoryState(met ? UiArmoryHeroIcon::CAN_GET : UiArmoryHeroIcon::NOT_OPEN);
    icon->setOnTouch(makeHandle([this, position](const pf::Touch& touch) { onTouchIcon(position, touch); }));
    // Appending keeps the order right only while positions are requested from 1 upwards, each
    // once.
    _icons.push_back(icon);
    return icon;
}

void GiveHeroView::onTouchIcon(int position, const pf::Touch& touch) {
    // The icon receives the touch itself, so every phase is passed on; without this the carousel
    // could not be dragged by its heads.
    _carousel->forwardTouch(touch);
    if (touch.phase != pf::TouchPhase::Ended) return;
    // A shift of (12, 16) has length 20 and counts as a drag, while (12, 15), about 19.2, is still
    // a tap and opens the hero's panel.
    if ((touch.position - touch.start).length() >= TAP_DISTANCE) return;
    const tables::ArmoryGive& row = _icons.at(position - 1)->row();
    HERO_INFO_PANEL.open({.templateId = row.hero_id, .quality = row.hero_quality});
    _carousel->jumpTo(position);
}

/// An icon that the carousel's edge would cut is not shown at all.
void GiveHeroView::hideCutIcons() {
    const pf::Rect frame = _carousel->worldBox();
    for (const auto& icon : _icons) {
        const pf::Rect box = icon->worldBox();
        const double reach = 56;  // the claim texts hang below the head, and the badges stand out beside it
        const pf::Vec2 centre = box.center();
        // In a frame from x 100 to 500, an icon centred at 150 would reach to 94 and is hidden,
        // while centres from 156 to 444 stay visible.
        icon->setVisible(centre.x - reach >= frame.x && centre.x + reach <= frame.right());
    }
}

int GiveHeroView::selectedPosition() const {
    // Before initialize has built the carousel there is no selection to report.
    return _carousel ? _carousel->curSelectIndex() : Util::UILinkIcon::NONE;
}

void GiveHeroView::showTip(int position) {
    if (position < 1 || position > std::ssize(_icons)) return;
    const tables::ArmoryGive& row = _icons[position - 1]->row();
    if (const auto* hero = Util::getHeroInfo(row.hero_id)) child<pf::Label>("give/tip/name")->setText(hero->name);
    const auto* growth =
        fw::getDataProxy<Hero::HeroDataProxy>().getHeroAttributeUp(row.hero_id, row.hero_quality, row.hero_star);
    if (!growth) return;
    child<pf::Label>("give/tip/atk")->setText("物理资质：" + fmt::format("{}", growth->atk_aptitude));
    child<pf::Label>("give/tip/hp")->setText("生命资质：" + fmt::format("{}", growth->hp_aptitude));
    child<pf::Label>("give/tip/speed")->setText("速度：" + fmt::format("{}", growth->speed_const));
}

void GiveHeroView::showRecommend() {
    const CharacterVO& player = Util::getCharacterVO();
    const auto& row = board().getRecommendHeroDataByLvlPower(player.level(), player.teamEstimate());
    const auto* hero = Util::getHeroInfo(row.hero_id);
    child<pf::Label>("give/recommend/type")->setText(hero ? Context::getHeroTypeDesc(hero->style) : "");
    const auto holder = child("give/recommend/icon");
    _recommended = holder->add<Util::UIHeroIcon>(row.hero_id, true);
    _recommended->setPosition(holder->size().center());
    const int heroId = row.hero_id;
    _recommended->setOnTap([heroId] { HERO_INFO_PANEL.open({.templateId = heroId, .quality = 1}); });
    const auto linkHolder = child("give/recommend/link");
    linkHolder->addChild(UiFactory::createUnderLineText(
        "前去获取", {.wordSize = 20, .wordColor = LCColor::GREEN, .pos = {0, linkHolder->height() - 4}}, [] {
            // The link acts on the hero board if one is found open, and does nothing otherwise.
            if (auto* armory = ARMORY_VIEW.find<ArmoryView>()) armory->onClickTabGroup(1);
        }));
}

void GiveHeroView::applyClaimed(const std::vector<int>& claimed) {
    for (const auto& icon : _icons) {
        // The list holds table indices, not carousel positions. An icon missing from it keeps its
        // state, so a claimed mark is never taken back here.
        if (std::ranges::find(claimed, icon->row().index) != claimed.end()) {
            icon->setArmoryState(UiArmoryHeroIcon::HAS_GET);
        }
    }
    for (int position = 1; position <= std::ssize(_icons); ++position) {
        if (_icons[position - 1]->armoryState() != UiArmoryHeroIcon::CAN_GET) continue;
        // The carousel moves only when the first claimable position changes. With positions 2 and
        // 3 claimable it goes to 2; once 2 is claimed it goes to 3, while an update that leaves 2
        // first does not disturb the player's scrolling.
        if (position != _firstClaimable) {
            _firstClaimable = position;
            _carousel->jumpTo(position);
        }
        return;
    }
    // Reached only when nothing can be claimed: the first hero still closed comes to the middle,
    // and if all are claimed the carousel stays where it is.
    for (int position = 1; position <= std::ssize(_icons); ++position) {
        if (_icons[position - 1]->armoryState() == UiArmoryHeroIcon::NOT_OPEN) return _carousel->jumpTo(position);
    }
}

// Looks up by the row's own index, and returns the button even while the icon's state hides it;
// null means no such hero is on the carousel.
pf::WidgetPtr GiveHeroView::getHeroBtn(int giveIndex) const {
    for (const auto& icon : _icons) {
        if (icon->row().index == giveIndex) return icon->claimButton();
    }
    return nullptr;
}

}  // namespace gm::Armory
