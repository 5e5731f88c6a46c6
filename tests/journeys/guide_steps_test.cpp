// A newcomer who does what the guide shows, from the prologue to the end of the first chapter: every step that shows
// points within the screen, and the girl's box leaves the control that it points at, and the pointer, clear. Each
// step's picture is saved as build/gallery/Guide.<guide>.<step>.png.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <set>

#include "battle/flow/fight_manager.h"
#include "battle/rules/fight_config.h"
#include "model/battle/battle_routes.h"
#include "model/core/unlocks.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/fight_guide_config.h"
#include "model/guide/guide_routes.h"
#include "model/hotel/hotel_routes.h"
#include "model/star/star_map_data_proxy.h"
#include "model/star/star_routes.h"
#include "model/task/task_routes.h"
#include "model/task/task_vo.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/guide/guide_pictures.h"
#include "screens/guide/guide_view.h"
#include "screens/guide/walk_guide_view.h"
#include "screens/star/star_main_view.h"
#include "screens/star/star_places.h"
#include "screens/star/star_tab_view.h"
#include "support/app/guide_looks.h"
#include "support/app/newcomer.h"
#include "support/gallery.h"
#include "tables/t_guide_table.h"
#include "tables/t_guide_task_special_table.h"
#include "ui/models/armature.h"
#include "ui/popup_layers.h"

namespace gm {
namespace {

constexpr int LAST_STAGE = 20107;
/// After the chapter, the first hero goes on the line-up.
constexpr int LINE_UP_TASK = 9;
constexpr int TURN_REWARD_CARDS = 5;
/// The first summon brings the first hero besides the protagonist; then heroes can level up.
constexpr int SUMMON_GUIDE = 2108;
constexpr int SUMMON_TASK = 8;
/// The chapter's last stage, which comes with the opening of hero level-up.
constexpr int LAST_STAGE_TASK = 7;
constexpr int IDLE_TURNS = 6;
constexpr int HERO_LEVEL_UP = 1012;
constexpr pf::Rect SCREEN({}, pf::DESIGN_SIZE);

bool overlaps(const pf::Rect& one, const pf::Rect& other) {
    const pf::Rect common = one.intersection(other);
    return common.width > 0.5 && common.height > 0.5;
}

bool isOnScreen(const pf::Rect& box) {
    constexpr double ROUNDING = 0.5;
    return box.x >= -ROUNDING && box.y >= -ROUNDING && box.right() <= SCREEN.right() + ROUNDING &&
           box.top() <= SCREEN.top() + ROUNDING;
}

/// How far the point lies from the box: 0 within it.
double gapTo(const pf::Rect& box, pf::Vec2 point) {
    const double dx = std::max({box.x - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.y - point.y, 0.0, point.y - box.top()});
    return std::hypot(dx, dy);
}

/// A control as large as a quarter of the screen is a backdrop that takes taps.
bool isBackdrop(const pf::Rect& box) {
    return box.width * box.height >= SCREEN.width * SCREEN.height / 4;
}

std::string describe(const pf::Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
}

pf::NodePtr findNamed(const pf::NodePtr& node, std::string_view name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children()) {
        if (auto found = findNamed(child, name)) return found;
    }
    return nullptr;
}

/// Where a node comes in the drawing: its own and its ancestors' order among their siblings, from the scene down.
std::vector<std::pair<int, long>> drawingPlace(const pf::Node& node) {
    std::vector<std::pair<int, long>> place;
    for (const pf::Node* at = &node; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        const auto index = std::ranges::find_if(siblings, [at](const auto& each) { return each.get() == at; });
        place.insert(place.begin(), {at->zOrder(), index - siblings.begin()});
    }
    return place;
}

/// The shown pictures under `node`: a fighter's bars with his type icon.
void shownPictures(const pf::Node& node, std::vector<pf::Rect>& boxes) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const pf::Image*>(&node) && !node.worldBox().isEmpty()) boxes.push_back(node.worldBox());
    for (const auto& child : node.children()) shownPictures(*child, boxes);
}

/// In a battle, what the girl and the pointer must leave in view: every fighter's figure, the player's first, with his
/// name and bars over his head, and the banners that speak to the whole field ("自动战斗中···").
void lookAtTheField(const pf::Rect& box, std::string_view what = "the girl") {
    if (!worldStatus().isBattleShown()) return;
    for (const auto& unit : FightManager::getInstance().allUnits()) {
        if (unit->isDead() || !unit->role()->plugArmature) continue;
        const Role::RoleBase& role = *unit->role();
        const pf::Skeleton& figure = *role.plugArmature->armature();
        const pf::Rect pose = figure.worldTransform().apply(figure.poseBox());
        EXPECT_FALSE(overlaps(box, pose)) << what << " " << describe(box) << " covers " << unit->vo().name;
        std::vector<pf::Rect> plates;
        if (role.plugNick && role.plugNick->ui()->isShown()) plates.push_back(role.plugNick->ui()->worldBox());
        if (role.plugAttrBar && role.plugAttrBar->ui()->isShown()) shownPictures(*role.plugAttrBar->ui(), plates);
        for (const pf::Rect& plate : plates) {
            EXPECT_FALSE(overlaps(box, plate)) << what << " " << describe(box) << " covers " << unit->vo().name
                                               << "'s name or bars " << describe(plate);
        }
    }
    for (const char* banner : {"skillbar/auto_note", "choice_tip", "wait_other"}) {
        const auto shown = pilot::findOnScreen(banner);
        if (shown)
            EXPECT_FALSE(overlaps(box, shown->worldBox())) << what << " " << describe(box) << " covers " << banner;
    }
}

/// The shown controls, words and gauges under `root`, but for those under `skipped`.
void hudParts(const pf::NodePtr& root, const pf::Node& skipped, std::vector<pf::NodePtr>& found) {
    if (!root->isShown() || root.get() == &skipped) return;
    const auto* widget = dynamic_cast<const pf::Widget*>(root.get());
    const auto label = std::dynamic_pointer_cast<pf::Label>(root);
    const bool control = widget && widget->takesTouches() && widget->hasTapHandler();
    const bool words = (label && !label->text().empty()) || (widget && widget->speaksForChildren());
    const bool gauge = dynamic_cast<const pf::LoadingBar*>(root.get()) != nullptr;
    if ((control || words || gauge) && !pilot::visibleBox(*root).isEmpty()) found.push_back(root);
    if (widget && widget->speaksForChildren()) return;
    for (const auto& child : root->children()) hudParts(child, skipped, found);
}

/// Around the lesson the HUD stays readable and in reach: in town its purse, plates, buttons and chat strip; in a
/// battle its panels, the chat strip and 逃跑 among them.
void lookAtTheHud(const pf::Rect& box, const pf::Node& girl, std::string_view viewName) {
    const bool inBattle = worldStatus().isBattleShown();
    const fw::View* town = findView(fw::MAIN_VIEW_NAME);
    const pf::NodePtr hud = inBattle ? getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER)
                            : viewName == fw::MAIN_VIEW_NAME && town ? town->getLayer()
                                                                     : nullptr;
    if (!hud) return;
    // The guide's own layer lies on the battle's panels.
    const pf::Node* guide = &girl;
    while (guide->parent() && guide->parent() != hud.get()) guide = guide->parent();
    std::vector<pf::NodePtr> parts;
    hudParts(hud, *guide, parts);
    for (const auto& part : parts) {
        EXPECT_FALSE(overlaps(box, pilot::visibleBox(*part)))
            << "the girl " << describe(box) << " covers " << part->path();
    }
}

struct FollowingTheGuide : test::Journey {
    FollowingTheGuide() : Journey({.draws = true}) {}

    std::set<std::pair<int, int>> seen;  // guide and step
    /// The pictures saved: a battle's steps are looked at again in each combat, whose field differs.
    std::set<std::string> pictured;
    bool sawTheSlide = false;
    std::string slidePicture = "Guide.slide";
    bool sawTheDrag = false;
    /// Hero level-up was announced while the protagonist, who drinks no potions, was the only hero.
    bool levelUpBeforeAHero = false;
    /// Turns spent in town with nothing shown, before the player looks to the task entry.
    int idleTurns = 0;
    /// The main tasks not yet done whose lesson waited for a tap on the task entry.
    std::set<int> waitedForATap;

    static Dungeons::DungeonsDataProxy& dungeons() { return fw::getDataProxy<Dungeons::DungeonsDataProxy>(); }

    bool tapIfShown(std::string_view what) {
        const auto node = pilot::findOnScreen(what);
        if (node) pilot::tap(*node);
        return node != nullptr;
    }

    GuideView* shownGuide() const {
        for (const std::string_view name : {fw::GUIDE_VIEW_NAME, GUIDE_SKILL_BAR_VIEW.name, GUIDE_ON_LINE_VIEW.name}) {
            auto* guide = dynamic_cast<GuideView*>(findView(name));
            if (guide && guide->shownTarget() && pilot::findOnScreen("guide_target")) return guide;
        }
        return nullptr;
    }

    /// Where the pointer's finger was in its cycle, and whether it is a hand.
    std::vector<pf::Vec2> fingers;
    bool isHand = false;

    /// What the pointer covers in one cycle of its movement: of a hand, the disc that it fills.
    pf::Rect reachOfPointer() {
        stepUntil([] { return pilot::findOnScreen("guide_pointer") != nullptr; }, 1);  // the hole closes in first
        const auto pointer = std::dynamic_pointer_cast<pf::Image>(pilot::findOnScreen("guide_pointer"));
        if (!pointer) return {};
        pf::Rect reach = GuideResourceFactory::drawnBox(*pointer);
        fingers = {GuideResourceFactory::fingerOf(*pointer)};
        isHand = pointer->picture() == GuideResourceFactory::getPicPath("handRight");
        for (int moment = 0; moment < 12 && pointer->parent(); ++moment) {
            step(0.1);
            reach = reach.united(GuideResourceFactory::drawnBox(*pointer));
            fingers.push_back(GuideResourceFactory::fingerOf(*pointer));
        }
        return reach;
    }

    void lookAt(const GuideView& guide) {
        const tables::Guide& row = *guide.currentStep();
        const bool first = seen.emplace(row.cfg_guide_id, row.cfg_step_id).second;
        std::string picture = fmt::format("Guide.{}.{}", row.cfg_guide_id, row.cfg_step_id);
        if (!first && worldStatus().isBattleShown()) picture += fmt::format(".{}", FightManager::getInstance().vo().id);
        if (!pictured.insert(picture).second) return;
        SCOPED_TRACE(fmt::format("{} on {}", picture, row.cfg_view_name));
        const pf::Rect reach = reachOfPointer();
        // The step stays up while the player looks: nothing that it did not pause clears it meanwhile.
        EXPECT_TRUE(pilot::findOnScreen("guide_pointer")) << "the pointer has gone";
        test::saveToGallery(picture);
        const pf::Rect target = *guide.shownTarget();
        EXPECT_TRUE(isOnScreen(reach)) << "the pointer leaves the screen: " << describe(reach);
        lookAtTheMask(row);
        lookAtTheCircle(guide);
        lookAtThePointer(guide, reach);
        lookAtTheField(reach, "the pointer");
        const auto girl = pilot::findOnScreen("guide_girl");
        if (row.cfg_dialog_desc.empty() || !girl) return;
        const pf::Rect box = test::boxOfGirl(*girl);
        EXPECT_TRUE(isOnScreen(box)) << "the girl leaves the screen: " << describe(box);
        EXPECT_FALSE(overlaps(box, target))
            << "the girl " << describe(box) << " covers the target " << describe(target);
        EXPECT_FALSE(overlaps(box, reach)) << "the girl " << describe(box) << " covers the pointer " << describe(reach);
        lookAtTheField(box);
        lookAtTheHud(box, *girl, row.cfg_view_name);
        // The cards show their 自动翻牌 once they have all landed, after the step has shown.
        if (const auto flipByItself = pilot::findOnScreen("aotuBtn")) {
            EXPECT_FALSE(overlaps(box, flipByItself->worldBox())) << "the girl " << describe(box) << " covers 自动翻牌";
        }
        const pf::WidgetPtr close = findView(row.cfg_view_name)->getCloseBtn();
        if (close)
            EXPECT_FALSE(overlaps(box, close->worldBox())) << "the girl " << describe(box) << " covers the close";
        lookAtTheScreenUnder(guide, box);
    }

    /// Off the town, whose HUD and townsmen are weighed by their own rules, the girl leaves in view every control of
    /// the guided screen, each count or price, each icon, such as a price's crystal, and each figure.
    void lookAtTheScreenUnder(const GuideView& guide, const pf::Rect& box) {
        const auto target = guide.shownTargetWidget();
        const std::string& viewName = guide.currentStep()->cfg_view_name;
        if (!target || viewName == "MainView" || worldStatus().isBattleShown()) return;
        for (const auto& node : test::whatTheScreenShows(findView(viewName)->getLayer(), *target)) {
            EXPECT_FALSE(overlaps(box, pilot::visibleBox(*node)))
                << "the girl " << describe(box) << " covers " << node->path();
        }
        // Nor does she lie across the frame of one of its cards, such as the summon screen's 单次召唤.
        for (const auto& card : cardsOf(findView(viewName)->getLayer())) {
            const pf::Rect frame = card->worldBox();
            const pf::Rect common = frame.intersection(box);
            EXPECT_FALSE(overlaps(box, frame) && common != box && common != frame)
                << "the girl " << describe(box) << " lies across the frame of " << card->path() << " "
                << describe(frame);
        }
    }

    /// The framed panels under `root` that lie within the screen, but for the window that holds them all.
    static std::vector<pf::NodePtr> cardsOf(const pf::NodePtr& root) {
        std::vector<pf::NodePtr> cards;
        const auto visit = [&](const auto& self, const pf::NodePtr& node) -> void {
            if (!node->isShown()) return;
            const auto panel = std::dynamic_pointer_cast<pf::Panel>(node);
            if (panel && !panel->pictureSize().isEmpty() && !isBackdrop(panel->worldBox())) cards.push_back(node);
            for (const auto& child : node->children()) self(self, child);
        };
        visit(visit, root);
        return cards;
    }

    /// The circle rings its target: what names it, such as a stage's number on the plate under its button, and the
    /// counts and prices of the guided screen beside it, such as the fury count under the battle's skills, stay in
    /// view.
    void lookAtTheCircle(const GuideView& guide) {
        const auto circle =
            std::dynamic_pointer_cast<pf::Skeleton>(findNamed(pf::Engine::current().runningScene(), "guide_circle"));
        const auto target = guide.shownTargetWidget();
        if (!circle || !target) return;
        const pf::Rect ring = circle->worldTransform().apply(circle->poseBox());
        std::vector<pf::NodePtr> figures;
        test::numbersShown(findView(guide.currentStep()->cfg_view_name)->getLayer(), *target, figures);
        for (const auto& figure : figures) {
            EXPECT_FALSE(overlaps(ring, figure->worldBox())) << "the circle " << describe(ring) << " covers "
                                                             << std::dynamic_pointer_cast<pf::Label>(figure)->text();
        }
        // In town the HUD's words and its other buttons stay clear of it too, the captions under the bar's buttons
        // among them.
        if (guide.currentStep()->cfg_view_name != fw::MAIN_VIEW_NAME) return;
        std::vector<pf::NodePtr> parts;
        hudParts(findView(fw::MAIN_VIEW_NAME)->getLayer(), *target, parts);
        for (const auto& part : parts) {
            EXPECT_FALSE(overlaps(ring, pilot::visibleBox(*part)))
                << "the circle " << describe(ring) << " covers " << part->path();
        }
    }

    /// A mask dims the guided screen: it is drawn over it.
    void lookAtTheMask(const tables::Guide& row) {
        if (row.cfg_mode == 0) return;
        const auto mask = findNamed(pf::Engine::current().runningScene(), "guide_mask");
        ASSERT_TRUE(mask) << "the step has no mask";
        const pf::NodePtr& screen = findView(row.cfg_view_name)->getLayer();
        EXPECT_GT(drawingPlace(*mask), drawingPlace(*screen)) << "the mask lies under " << row.cfg_view_name;
    }

    /// The pointer in its movement covers the middle of no other control of the guided screen than its target's, and
    /// stands nearer its target than any other control, such as another stage or a chest on the chapter map or the
    /// summon's twelve-draw beside its single draw, so that it is not taken to point there.
    void lookAtThePointer(const GuideView& guide, const pf::Rect& reach) {
        const auto target = guide.shownTargetWidget();
        if (!target) return;
        std::vector<pf::NodePtr> controls;
        test::otherControls(findView(guide.currentStep()->cfg_view_name)->getLayer(), *target, controls);
        const double fromTarget = gapTo(*guide.shownTarget(), reach.center());
        // A hand's finger comes to the target at the near end of its bob, as a finger that presses it.
        if (isHand) {
            constexpr double FINGER_ROOM = 8;
            const auto gaps =
                fingers | std::views::transform([&](pf::Vec2 at) { return gapTo(*guide.shownTarget(), at); });
            EXPECT_LE(std::ranges::min(gaps), FINGER_ROOM)
                << "the hand's finger stops short of its target " << describe(*guide.shownTarget());
        }
        for (const auto& control : controls) {
            const pf::Rect box = pilot::visibleBox(*control);
            EXPECT_FALSE(reach.contains(box.center()))
                << "the pointer " << describe(reach) << " covers " << control->path();
            if (isBackdrop(box)) continue;
            EXPECT_GE(gapTo(box, reach.center()), fromTarget)
                << "the pointer " << describe(reach) << " stands nearer " << control->path() << " " << describe(box)
                << " than its target " << describe(*guide.shownTarget());
        }
        // It may press a caption, but leaves a line that the target says in view, such as a task entry's
        // 已完成，点击领取奖励.
        for (const auto& line : linesWithin(target)) {
            EXPECT_FALSE(overlaps(reach, pilot::visibleBox(*line)))
                << "the pointer " << describe(reach) << " covers " << line->text();
        }
    }

    /// The shown labels under `node` of more than a word or two.
    static std::vector<std::shared_ptr<pf::Label>> linesWithin(const pf::NodePtr& node) {
        constexpr std::ptrdiff_t CAPTION_LETTERS = 4;
        std::vector<std::shared_ptr<pf::Label>> lines;
        if (!node->isShown()) return lines;
        const auto label = std::dynamic_pointer_cast<pf::Label>(node);
        if (label && std::ranges::count_if(label->text(), [](char c) { return (c & 0xC0) != 0x80; }) > CAPTION_LETTERS)
            lines.push_back(label);
        for (const auto& child : node->children()) std::ranges::copy(linesWithin(child), std::back_inserter(lines));
        return lines;
    }

    /// The slide guide: the girl leaves the skills, the hand's way and the enemy clear; then the drag that it shows.
    void lookAtTheSlide() {
        const auto hand = pilot::findOnScreen("slide_guide_hand");
        const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
        const pf::Rect enemy = FightViewManager::getInstance().rightSideRectList().at(row - 1).at(col - 1);
        ASSERT_TRUE(hand);
        sawTheSlide = true;
        const pf::Vec2 from = hand->worldBox().origin() + pf::Vec2(0, hand->height());
        if (const auto girl = pilot::findOnScreen("guide_girl")) {
            const pf::Rect box = test::boxOfGirl(*girl);
            EXPECT_FALSE(overlaps(box, enemy))
                << "the girl " << describe(box) << " covers the enemy " << describe(enemy);
            EXPECT_FALSE(box.contains(from)) << "the girl " << describe(box) << " covers the skill at "
                                             << fmt::format("({:.0f}, {:.0f})", from.x, from.y);
            lookAtTheField(box);
            lookAtTheHud(box, *girl, FightGuide::SLIDE_VIEW_NAME);
        }
        lookAtTheStrokesEnd(*std::dynamic_pointer_cast<pf::Image>(hand), from);
        test::saveToGallery(slidePicture);
        test::followTheSlideLesson(*this);
    }

    /// Where the slide lesson's hand ends its stroke, on the enemy to hit, it leaves his name and bars in view. The
    /// picture shows it there.
    void lookAtTheStrokesEnd(const pf::Image& hand, pf::Vec2 from) {
        const auto fingertip = [&hand] { return hand.worldBox().origin() + pf::Vec2(0, hand.height()); };
        pf::Rect end = GuideResourceFactory::drawnBox(hand);
        double farthest = 0;
        for (int moment = 0; moment < 40; ++moment) {
            step(0.05);
            if ((fingertip() - from).length() <= farthest) continue;
            farthest = (fingertip() - from).length();
            end = GuideResourceFactory::drawnBox(hand);
        }
        stepUntil([&] { return (fingertip() - from).length() >= farthest - 1; }, 3);
        const auto [row, col] = FightGuide::FIGHT_SLIDE_GUIDE_INDEX;
        const auto enemy = FightManager::getInstance().getUnitByPos(Fight::Config::SIDE_RIGHT, row, col);
        ASSERT_TRUE(enemy);
        const Role::RoleBase& role = *enemy->role();
        std::vector<pf::Rect> plates{role.plugNick->ui()->worldBox()};
        shownPictures(*role.plugAttrBar->ui(), plates);
        for (const pf::Rect& plate : plates) {
            EXPECT_FALSE(overlaps(end, plate)) << "the hand " << describe(end) << " ends on " << enemy->vo().name
                                               << "'s name or bars " << describe(plate);
        }
    }

    /// After the guide has turned one, the cards that the stars still pay for.
    static bool turnsACard() {
        for (int card = 1; card <= TURN_REWARD_CARDS; ++card) {
            const auto back = std::dynamic_pointer_cast<pf::Widget>(pilot::findOnScreen(fmt::format("cardbg{}", card)));
            if (!back || !back->isShown() || !back->isTouchEnabled()) continue;
            pilot::tap(*back);
            return true;
        }
        return false;
    }

    /// The line-up's drag guide: the hand goes from the hero to be placed to a free place, and the girl leaves its way
    /// clear. The picture shows the hand where it drops.
    void lookAtTheDrag(const pf::Node& hand) {
        const auto task = TaskVo::getInstance().getMainTaskInfo();
        ASSERT_TRUE(task);
        const auto& row = tables::get(&tables::GuideTaskSpecial::cfg_task_id, task->taskid);
        auto& screen = dynamic_cast<Star::StarMainView&>(*findView(STAR_MAIN_VIEW.name));
        const pf::Rect hero = screen.getTargetItemByIndex(row.cfg_param_1)->worldBox();
        const pf::Rect place = screen.getShangZhenBtn({{}, std::to_string(row.cfg_param_2)})->worldBox();
        const auto fingertip = [&hand] { return hand.worldBox().origin() + pf::Vec2(0, hand.height()); };
        pf::Rect way = hand.worldBox();
        pf::Vec2 start = fingertip(), end = start;
        for (int moment = 0; moment < 60; ++moment) {
            step(0.05);
            way = way.united(hand.worldBox());
            if ((fingertip() - place.center()).length() < (end - place.center()).length()) end = fingertip();
            if ((fingertip() - place.center()).length() > (start - place.center()).length()) start = fingertip();
        }
        sawTheDrag = true;
        EXPECT_TRUE(hero.contains(start)) << "the hand starts off the hero " << describe(hero);
        EXPECT_TRUE(place.contains(end)) << "the hand drops off the place " << describe(place);
        const int serverPlace = Star::starPos2ServerPos(row.cfg_param_2);
        for (const auto& fighter : fw::getDataProxy<Star::StarMapDataProxy>().getStarMapVO()) {
            EXPECT_NE(fighter.place, serverPlace) << "the hand drops on a place that is taken";
        }
        stepUntil([&] { return (fingertip() - end).length() < 1; }, 3);
        const auto girl = pilot::findOnScreen("guide_girl");
        ASSERT_TRUE(girl);
        const pf::Rect box = test::boxOfGirl(*girl);
        EXPECT_TRUE(isOnScreen(box)) << "the girl leaves the screen: " << describe(box);
        EXPECT_FALSE(overlaps(box, way)) << "the girl " << describe(box) << " covers the hand's way " << describe(way);
        test::saveToGallery("Guide.line_up");
    }

    /// Each step of the walking lesson, once the camera has come to rest on the player.
    void lookAtTheWalkingLesson() {
        const auto lesson = fw::findView<WalkGuideView>();
        if (!lesson || !pictured.insert(fmt::format("Guide.walk.{}", lesson->currentStep())).second) return;
        step(1);
        test::saveToGallery(fmt::format("Guide.walk.{}", lesson->currentStep()));
    }

    bool dismissesAPopup() {
        if (isOpen(BATTLE_RESULT_VIEW_NAME) || isOpen("Levelup.LevelupDialogView") || isOpen("SystemOpenView") ||
            isOpen(NEW_SKILL_OPEN_VIEW.name) || TASK_REWARD_TIP_VIEW.isOpen()) {
            pilot::tapAt({100, 100});
        } else if (ACQUIRE_HERO_VIEW.isOpen()) {
            tapIfShown("确定");
        } else if (EXTRACT_AWARD_VIEW.isOpen()) {
            tapIfShown("关闭");
        } else if (isOpen("TargetSuitDetailView")) {
            tapIfShown("继续努力");
        } else {
            return false;
        }
        return true;
    }

    /// One thing that a player who does what the guide shows, and otherwise follows the main task, would do now.
    void playOn() {
        if (!seen.contains({SUMMON_GUIDE, 2}) && Util::isSystemOpened(HERO_LEVEL_UP)) levelUpBeforeAHero = true;
        if (GuideView* guide = shownGuide()) {
            lookAt(*guide);
            tapIfShown("guide_target");
        } else if (isOpen(FightGuide::SLIDE_VIEW_NAME)) {
            lookAtTheSlide();
        } else if (const auto hand = pilot::findOnScreen("drag_guide_hand")) {
            lookAtTheDrag(*hand);
        } else if (lookAtTheWalkingLesson(), test::followTheWalkingLesson(*this) || dismissesAPopup()) {
        } else if (BATTLE_NODE_PLOT_DIALOG.isOpen() || PLOT_DIALOG.isOpen()) {
            tapIfShown("plot_touch");
        } else if (TURN_REWARD_VIEW.isOpen()) {
            tapIfShown("aotuBtn") || tapIfShown("Button_ok") || turnsACard();
        } else if (pilot::showsText("请选择主角技能")) {
            tapIfShown("btnauto");
        } else if (!worldStatus().inStory() && views() == std::vector<std::string>{"MainView", "Main.SceneView"}) {
            // A player reads the town a moment, as a lesson that starts by itself shows meanwhile.
            if (++idleTurns < IDLE_TURNS) return step(0.5);
            // A task that is done waits for the tap that claims its reward.
            const auto task = TaskVo::getInstance().getMainTaskInfo();
            if (task && !task->isDone()) waitedForATap.insert(task->taskid);
            tapIfShown("town/tasks/main_task");
        }
        idleTurns = 0;
        step(0.5);
    }
};

TEST_F(FollowingTheGuide, EveryStepOfTheFirstChapterPointsOnTheScreenAndLeavesItsTargetClear) {
    signIn("follower");
    tap("跳过剧情");
    // The chapter is over when its last stage is passed and the line-up, which the next task teaches, shows its drag.
    const auto done = [this] { return dungeons().isLevelPassedWithUID(LAST_STAGE) && sawTheDrag; };
    for (int turn = 0; turn < 4000 && !done() && !isOpen(FIGHT_FAIL_VIEW_NAME); ++turn) playOn();
    ASSERT_TRUE(done()) << "the chapter was not played through: " << fmt::format("{}", fmt::join(views(), ", "));
    EXPECT_EQ(TaskVo::getInstance().getCurrMainTaskId(), LINE_UP_TASK);
    EXPECT_TRUE(sawTheSlide) << "the last stage taught no drag of the fury skill";
    EXPECT_FALSE(levelUpBeforeAHero);
    // After a feature's opening, a lesson shows by itself.
    for (const int task : {SUMMON_TASK, LAST_STAGE_TASK}) {
        EXPECT_FALSE(waitedForATap.contains(task)) << "task " << task << " showed no lesson until it was tapped";
    }
    EXPECT_TRUE(Util::isSystemOpened(HERO_LEVEL_UP));
    // The guides of the first fight, a stage, the cards, the summon, and the way back to the task's reward.
    for (const auto& step :
         {std::pair{20000, 1}, {20010, 1}, {2101, 1}, {2101, 2}, {10033, 1}, {2108, 2}, {2108, 4}, {2109, 1}}) {
        EXPECT_TRUE(seen.contains(step)) << "guide " << step.first << " step " << step.second << " never showed";
    }
    std::vector<std::string> steps;
    for (const auto& [guide, step] : seen) steps.push_back(fmt::format("{}.{}", guide, step));
    pf::log("FollowingTheGuide", "steps seen: " + fmt::format("{}", fmt::join(steps, " ")));
}

// A newcomer who puts his first hero on the board himself before 1-6 has two of his own on the field when the slide
// lesson comes: its girl still leaves them, the foes and the battle's panels in view.
TEST_F(FollowingTheGuide, TheSlideLessonWithAHeroBesideThePlayerLeavesTheFieldAndThePanelsInView) {
    signIn("follower");
    tap("跳过剧情");
    const auto atTask = [this](int task) {
        return TaskVo::getInstance().getCurrMainTaskId() == task &&
               views() == std::vector<std::string>{"MainView", "Main.SceneView"};
    };
    for (int turn = 0; turn < 3000 && !atTask(LAST_STAGE_TASK); ++turn) playOn();
    ASSERT_TRUE(atTask(LAST_STAGE_TASK));
    STAR_MAIN_VIEW.open();
    step(1.5);
    const auto& board = *STAR_MAIN_VIEW.find<Star::StarMainView>()->formationTab();
    const auto centreOf = [](const pf::NodePtr& node) { return node->toWorld(node->size().center()); };
    pilot::drag(centreOf(pilot::findOnScreen("hero_601001/View/drag")), centreOf(board.getPosList(2)),
                [this] { step(); });
    await("601001 on the board", [&] { return board.fighterOn(2).has_value(); });
    tap("BtnClose");
    slidePicture = "Guide.slide.beside_a_hero";
    for (int turn = 0; turn < 3000 && !sawTheSlide && !isOpen(FIGHT_FAIL_VIEW_NAME); ++turn) playOn();
    EXPECT_TRUE(sawTheSlide);
}

}  // namespace
}  // namespace gm
