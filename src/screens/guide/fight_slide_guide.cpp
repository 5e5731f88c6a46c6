#include "screens/guide/fight_slide_guide.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "battle/flow/fight_manager.h"
#include "battle/flow/top_unit.h"
#include "battle/rules/fight_config.h"
#include "battle/rules/fight_unit.h"
#include "model/battle/battle_routes.h"
#include "model/core/route.h"
#include "model/guide/fight_guide_config.h"
#include "platform/actions/actions.h"
#include "platform/base/error.h"
#include "platform/nodes/reparent.h"
#include "platform/nodes/shapes.h"
#include "platform/widgets/image.h"
#include "platform/widgets/widget.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/battle/skill_bar/skill_bar_view.h"
#include "screens/battle/skill_bar/skill_button.h"
#include "screens/guide/dialog_place.h"
#include "screens/guide/girl_view.h"
#include "screens/guide/guide_pictures.h"
#include "ui/icons/skill_icon.h"
#include "ui/popup_layers.h"

namespace gm {
namespace {

constexpr double HAND_SPEED = 300;
constexpr int SLIDING_SKILL = 3;

}  // namespace

GuideFightSlideView::GuideFightSlideView() : View(std::string(FightGuide::SLIDE_VIEW_NAME)) {}

GuideFightSlideView::~GuideFightSlideView() = default;

void GuideFightSlideView::removeView() {
    gm::closeView(FightGuide::SLIDE_VIEW_NAME);
}

bool GuideFightSlideView::canBeFollowed() {
    auto* skillBar = dynamic_cast<Fight::FightSkillBarView*>(findView(FIGHT_SKILL_BAR_VIEW_NAME));
    const auto* button = skillBar ? skillBar->getSkillButtonByIndex(SLIDING_SKILL) : nullptr;
    const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
    const auto enemy = FightManager::getInstance().getUnitByPos(Fight::Config::SIDE_RIGHT, row, col);
    return button && !button->skillIcon().iconGray() && enemy && enemy->vo().curHp() > 0;
}

bool GuideFightSlideView::findPoints() {
    fw::View* skillBar = findView(FIGHT_SKILL_BAR_VIEW_NAME);
    if (!skillBar) return false;
    for (int button = 1; button <= SLIDING_SKILL; ++button) {
        const auto targets = skillBar->getGuideTargetByChildIndex({{1}, std::to_string(button)});
        if (targets.empty() || !targets.front()) return false;
        _iconPosList.push_back(targets.front()->worldBox().center());
    }
    const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
    const auto& cells = FightViewManager::getInstance().rightSideRectList();
    if (std::ssize(cells) < row || std::ssize(cells[row - 1]) < col) return false;
    _beginPos = _iconPosList.back();
    _cell = cells[row - 1][col - 1];
    _endPos = _cell.center();
    return true;
}

void GuideFightSlideView::initialize() {
    if (!findPoints()) {
        pf::report("GuideFightSlideView: the skill bar or the enemy's cell is missing");
        return closeView();
    }
    // A skill that cannot be used yet could not be dropped, and the guide would hold the battle for ever.
    if (!canBeFollowed()) return closeView();
    _holdsLock = true;
    FightManager::getInstance().fightGuideLock = true;
    const auto root = createLayer(Layer::Game, pf::make<pf::Node>());
    pf::reparent(*root, *getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER));

    createClickLayer();
    const pf::Size hand = createHand()->size();
    _girl = std::make_unique<GirlView>(root, std::string(FightGuide::FIGHT_SLIDE_GUIDE_DESC));
    placeDialog(*_girl->bg(), *root, hand);
    const auto dots = root->add<pf::Shapes>();
    for (int skill = 0; skill < SLIDING_SKILL - 1; ++skill) {
        dots->addDisc(_iconPosList[skill], TARGET_SIZE.height / 2, pf::colors::White.withAlpha(100));
    }
    const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
    _raised = std::make_unique<FightPlugin::TopUnit>(
        std::vector<FightPlugin::TopUnit::Slot>{{Fight::Config::SIDE_RIGHT, row, col}});
}

// Where the guide's rule puts the box, unless it would hide the field there: never over the skills, the hand's way or
// the enemy to hit.
void GuideFightSlideView::placeDialog(pf::Node& box, const pf::Node& root, pf::Size hand) const {
    constexpr double BOX_Y = 300;
    GuideDialogPlace::Keep keep{.skip = {&root},
                                .lessonFigures = GuideResourceFactory::fighterFigures(),
                                .kept = GuideResourceFactory::lessonHud(),
                                .titled = false};
    for (const pf::Vec2 icon : _iconPosList) keep.clear.emplace_back(icon - TARGET_SIZE.center(), TARGET_SIZE);
    std::ranges::copy(GuideDialogPlace::handWay(_beginPos, _endPos, hand), std::back_inserter(keep.clear));
    keep.clear.emplace_back(_endPos - TARGET_SIZE.center(), TARGET_SIZE);
    // With a hero beside the player, the band over their heads is lower than the box: it may be cut to its words.
    const auto place = GuideDialogPlace::choose(box.size(), {{box.x(), BOX_Y}, 1}, keep, _girl->narrowWidth());
    _girl->setWidth(place.width);
    box.setPosition(place.at);
    box.setScale(place.scale);
}

void GuideFightSlideView::createClickLayer() {
    const auto clicks = getLayer()->add<pf::TouchLayer>();
    clicks->setName("slide_guide_clicks");
    // Only a touch that starts on the third skill reaches the skill bar below.
    const pf::Rect skill{_beginPos - TARGET_SIZE.center(), TARGET_SIZE};
    clicks->setTouchFilter([skill](const pf::Touch& touch) { return !skill.contains(touch.position); });
}

std::shared_ptr<pf::Image> GuideFightSlideView::createHand() {
    const auto hand = getLayer()->add<pf::Image>(GuideResourceFactory::getPicPath("handRight"));
    hand->setName("slide_guide_hand");
    hand->setAnchor(pf::anchor::TopLeft);
    _endPos = strokeEnd(*hand, _cell);
    hand->setPosition(_beginPos);
    hand->setOpacity(0);
    hand->setZOrder(100);
    const pf::Vec2 way = _endPos - _beginPos;
    hand->runAction(pf::repeatForever(pf::sequence(pf::fadeIn(0.3), pf::moveBy(way.length() / HAND_SPEED, way),
                                                   pf::delay(0.2), pf::fadeOut(0.3), pf::place(_beginPos))));
    return hand;
}

namespace {

/// The enemy's name and bars, which hang under his feet: the lower half of his cell and below it.
std::vector<pf::Rect> platesOf(const FightUnit::FightUnitBase& enemy) {
    std::vector<pf::Rect> plates;
    const Role::RoleBase* role = enemy.role();
    if (!role) return plates;
    if (role->plugNick && role->plugNick->ui()->isShown()) plates.push_back(role->plugNick->ui()->worldBox());
    if (role->plugAttrBar && role->plugAttrBar->ui()->isShown()) {
        for (const auto& part : role->plugAttrBar->ui()->children()) {
            if (part->isShown() && !part->worldBox().isEmpty()) plates.push_back(part->worldBox());
        }
    }
    return plates;
}

}  // namespace

// The guide's rule ends the stroke with the hand's pinned corner on the middle of the cell, where the hand hangs over
// the enemy's name and bars: for legibility it ends, of the places where the drawn finger still lies in the cell, at
// the one nearest the middle where the hand leaves them in view. The drop that it shows still hits the cell.
pf::Vec2 GuideFightSlideView::strokeEnd(pf::Image& hand, const pf::Rect& cell) const {
    constexpr double STEP = 4;
    const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
    const auto enemy = FightManager::getInstance().getUnitByPos(Fight::Config::SIDE_RIGHT, row, col);
    const std::vector<pf::Rect> plates = enemy ? platesOf(*enemy) : std::vector<pf::Rect>{};
    std::optional<std::pair<double, pf::Vec2>> best;
    for (double dy = -cell.height; dy <= cell.height; dy += STEP) {
        for (double dx = -cell.width; dx <= cell.width; dx += STEP) {
            hand.setPosition(hand.parent()->toLocal(cell.center() + pf::Vec2(dx, dy)));
            const pf::Vec2 finger = GuideResourceFactory::fingerOf(hand);
            const pf::Rect drawn = GuideResourceFactory::drawnBox(hand);
            if (!cell.contains(finger) ||
                std::ranges::any_of(plates, [&](const pf::Rect& plate) { return plate.intersects(drawn); }))
                continue;
            const double away = finger.distanceTo(cell.center());
            if (!best || away < best->first) best = {{away, cell.center() + pf::Vec2(dx, dy)}};
        }
    }
    return best ? best->second : cell.center();
}

void GuideFightSlideView::finalize() {
    if (std::exchange(_holdsLock, false)) FightManager::getInstance().fightGuideLock = false;
    if (_raised) std::exchange(_raised, nullptr)->finalize();
    if (_girl) std::exchange(_girl, nullptr)->finalize();
}

}  // namespace gm
