/*
 * Runs the overlay on the world boss's map. Its state lives in the proxy's shared worldBossVO;
 * server answers arrive as global events, and the handlers redraw their part from that object,
 * apart from the ranking and the revive answer, which come with the event. Death starts a
 * countdown and puts up the revive box, and setPlayerCanMove ends both, whether a state event or
 * the clock brings it. The constructor and finalize bracket the character's activity state, and
 * finalize stops the timers that call back into the view.
 */
#include "screens/activity/world_boss_battle_view.h"

#include <algorithm>
#include <cmath>

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/label.h"
#include "protocol/p22.pb.h"
#include "scene/role/map_player.h"
#include "scene/role/role_monster.h"
#include "scene/scene_manager.h"
#include "screens/activity/boss_bar.h"
#include "screens/activity/map_hud_buttons.h"
#include "screens/activity/world_boss_texts.h"
#include "tables/t_map_template_table.h"
#include "tables/t_world_boss_table.h"
#include "ui/chat/chat_bar.h"
#include "ui/dialogs/float_places.h"
#include "ui/dialogs/floating_text.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

// How far left of its layout place the report panel stands while it is out of sight.
constexpr double REPORT_SHIFT = 295;
constexpr double SLIDE_SECONDS = 0.1;
// Time between requests for the ranking while the report is shown.
constexpr double REPORT_SECONDS = 15;
// How long the inspire picture stays after the last inspiring is used up.
constexpr double INSPIRE_HIDE_SECONDS = 3;
constexpr int REVIVE_PRICE = 10;
constexpr int TOP_RANKS = 5;
constexpr int BIGGEST_SHOWN = 99999999;
// With fewer seconds than this left until revival, the fight's result view is closed.
constexpr int RESULT_CLOSE_SECONDS = 5;
/// What the revive box leaves in view, as it does the fallen player and the boss's bar.
constexpr std::string_view BESIDE_THE_REVIVE_BOX[] = {
    "exitBtn", "panelMapInfo", "panelFindPath", "panelReportInfo/bg", "panelReportInfo/showBtn", "chat_place"};

// The one shared object: the handlers read it afresh, and setPlayerCanMove also writes to it.
WorldBossVo& boss() {
    return fw::getDataProxy<ActivityDataProxy>().worldBossVO;
}

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

SceneManager& scene() {
    return SceneManager::getInstance();
}

std::string damageText(int damage) {
    return damage > BIGGEST_SHOWN ? "+" + std::to_string(BIGGEST_SHOWN) : std::to_string(damage);
}

/// The node's box in the coordinates of `parent`.
pf::Rect boxIn(const pf::Node& parent, const pf::Node& node) {
    // Both corners are converted rather than the origin alone, so the size comes out in the
    // parent's scale as well.
    const pf::Rect box = node.worldBox();
    const pf::Vec2 from = parent.toLocal(box.origin());
    const pf::Vec2 to = parent.toLocal(box.origin() + pf::Vec2(box.width, box.height));
    return {from, pf::Size{to.x - from.x, to.y - from.y}};
}

/// The boxes of the bosses' figures in the coordinates of `parent`; a figure's box takes in its glow.
std::vector<pf::Rect> bossFigures(const pf::Node& parent) {
    std::vector<pf::Rect> figures;
    // A lambda can't call itself by name, so it gets itself as an argument. That lets it walk the
    // whole tree and find figures at any depth.
    const auto visit = [&](const auto& self, const pf::Node& node) -> void {
        if (const auto* figure = dynamic_cast<const pf::Skeleton*>(&node)) {
            const pf::Rect box = figure->worldTransform().apply(figure->poseBox());
            figures.emplace_back(parent.toLocal(box.origin()), box.size());
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    for (const auto& [id, monster] : scene().getMonsterList()) visit(visit, *monster->ui());
    return figures;
}

/// The boss matters less than his bar, and by how much of his figure a box hides.
int bossHidden(const pf::Rect& box, const std::vector<pf::Rect>& figures) {
    // The hidden parts are summed over the figures. A box covering 50 by 100 of a figure of 100 by
    // 200 hides 5000 of 20000, a share of 0.25, and costs a quarter of WORDS_WEIGHT. Figures
    // without an area are skipped, which avoids a division by zero.
    double share = 0;
    for (const pf::Rect& figure : figures) {
        const pf::Rect common = box.intersection(figure);
        if (common.width > 0 && common.height > 0 && figure.width * figure.height > 0)
            share += common.width * common.height / (figure.width * figure.height);
    }
    // Rounded up, so that a slight overlap isn't cut down to nothing.
    return static_cast<int>(std::ceil(Common::FloatPlaces::WORDS_WEIGHT * share));
}

}  // namespace

WorldBossBattleView::WorldBossBattleView() : View(std::string(WORLD_BOSS_BATTLE_VIEW.name)) {
    // Set on construction, before initialize; finalize puts it back to NONE.
    character().actState = Character::STATE_TYPE::WORLD_BOSS;
}

WorldBossBattleView::~WorldBossBattleView() = default;

void WorldBossBattleView::initialize() {
    loadLayout("ui/new_world_boss_battle_view.json");
    // Must come before updateInfo: for a living player that leads to setPlayerCanMove, which uses
    // _walk unchecked.
    _walk.emplace(*child<pf::Widget>("panelFindPath/autoBtn"), *child<pf::Widget>("panelFindPath/cancleBtn"), false);
    // The item is the template that updateReportInfo clones, so it stays in the list but hidden.
    child("panelReportInfo/bg/reportListView/reportItem")->setVisible(false);
    child("chat_place")->add<ChatPlugin>(ChatPlugin::Options{.isMainView = true});
    wireButtons();
    wireEvents();
    onEnterMapUpdate();
    // Covers monsters that are already on the map; for later ones the event does the same.
    monsterUpdate();
    // Kept before updateInfo, which may already ask for the box to be moved; every later placing
    // starts from this point.
    _revivePlace = child("panelReviveInfo")->position();
    updateInfo();
    const auto panel = child("panelReportInfo/bg");
    // The layout's own x, read before the shift below, is where the panel slides back to.
    _reportX = panel->x();
    panel->setPosition({_reportX - REPORT_SHIFT, panel->y()});
    panel->setVisible(false);
    // The answer reaches updateReportInfo, which slides the panel in if anyone is ranked.
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT, boss().bossId);
}

// The timers are stopped first because their callbacks use this view's widgets. The map is then
// freed, as the player may leave while dead and reviveShow had locked it.
void WorldBossBattleView::finalize() {
    _revive.end();
    _inspireTimer.invalidate();
    _reportTimer.invalidate();
    _bar.reset();  // its panel stays above the boss until the next map replaces the role layer
    character().actState = Character::STATE_TYPE::NONE;
    scene().setMapCanMove(true);
}

void WorldBossBattleView::wireButtons() {
    onTap("exitBtn", [this] {
        fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_EXIT_MAP);
        closeView();
    });
    onTap("panelMapInfo/ruleBtn", [] {
        Common::TipBox::show({.text = bossText(BOSS_LINE::RULES),
                              .buttons = {BUTTON::CLOSE},
                              .title = bossText(BOSS_LINE::RULES_TITLE)});
    });
    onTap("panelFindPath/autoBtn", &WorldBossBattleView::autoSearch);
    onTap("panelFindPath/cancleBtn", &WorldBossBattleView::stopSearch);
    // The two buttons are named for the state they stand for: showBtn hides the others, hideBtn
    // brings them back.
    onTap("panelFindPath/showBtn", [this] { setOthersVisible(false); });
    onTap("panelFindPath/hideBtn", [this] { setOthersVisible(true); });
    onTap("panelFindPath/starMapBtn", &openLineUp);
    onTap("panelReviveInfo/box/reviveBtn", &WorldBossBattleView::revive);
    onTap("panelReportInfo/showBtn", [this] { setReportVisible(true); });
    onTap("panelReportInfo/bg/hideBtn", [this] { setReportVisible(false); });
    onTap("panelReportInfo/bg/inspireImg", &WorldBossBattleView::inspire);
    onTap("panelReportInfo/bg/currReportBtn", [] { WORLD_BOSS_REPORT_VIEW.open(); });
}

void WorldBossBattleView::wireEvents() {
    addEventHandler(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT, &WorldBossBattleView::onRoleMove);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT, [this](const auto&) { inspireShow(true); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_INFO, [this](const auto&) { onInspireInfo(); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_PLAYER_RANK, [this](const auto&) { onRankResult(); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_PLAYER_STATE, [this](const auto&) { reviveShow(); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_DAMAGE_INFO, [this](const auto&) { hpShow(); });
    addEventHandler(MAIN_STATE_EVENT.MAP_ENTER_COMPLETE, &WorldBossBattleView::changeMap);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_REVIVE_RESULT, &WorldBossBattleView::reviveResult);
    addEventHandler(MAIN_STATE_EVENT.COMMAND_MONSTER_LIST_UPDATE, &WorldBossBattleView::monsterUpdate);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INFO_RESULT, &WorldBossBattleView::onInfoResult);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT_RESULT, &WorldBossBattleView::updateReportInfo);
}

// The server moves the player only after this HUD is built, so the name is the boss map's, not the current one's.
void WorldBossBattleView::onEnterMapUpdate() {
    const auto* map = tables::find(&tables::MapTemplate::map_id, MAP_ID::WORLDBOSS);
    child<pf::Label>("panelMapInfo/mapname")->setText(map ? map->name : "");
    showOthersToggle(*child<pf::Widget>("panelFindPath/showBtn"), *child<pf::Widget>("panelFindPath/hideBtn"));
}

// Builds the bar once, at the place of the first monster in the list. Later updates return early
// because the bar exists, and an empty list leaves the building to the next update.
void WorldBossBattleView::monsterUpdate() {
    const auto& monsters = scene().getMonsterList();
    if (monsters.empty() || _bar) return;
    const auto& monster = monsters.begin()->second;
    _bar = std::make_unique<BossBar>(*child<pf::Widget>("barPanel"), *scene().roleManager.layer(),
                                     monster->ui()->position());
    // Damage news that came before the bar was built was dropped by hpShow, so the current health
    // is drawn now.
    hpShow();
}

// Does nothing without a bar or once the monsters are gone. A boss missing from the table is shown
// with an empty name.
void WorldBossBattleView::hpShow() {
    if (!_bar || scene().getMonsterList().empty()) return;
    const auto* row = tables::find(&tables::WorldBoss::id, boss().bossId);
    _bar->show(boss().level, boss().hp, boss().maxHp, row ? row->name : "");
}

void WorldBossBattleView::updateInfo() {
    child<pf::Label>("panelReportInfo/bg/allAddValueLb")->setText(bonusText(boss().buff));
    onRankResult();
    inspireShow(false);
    reviveShow();
}

void WorldBossBattleView::onRankResult() {
    // Rank 0 means not ranked and gets a line of text instead of a number.
    child<pf::Label>("panelReportInfo/bg/rankingValueLb")
        ->setText(boss().rank == 0 ? bossText(BOSS_LINE::TRY_HARDER) : std::to_string(boss().rank));
    child<pf::Label>("panelReportInfo/bg/rankingDamage")->setText(std::to_string(boss().damage));
}

// While inspirings are left it only renews the hint. Once they are used up, the hint empties and
// the picture goes: at once when the view is being set up, after a delay when an inspiring has
// just been made.
void WorldBossBattleView::inspireShow(bool fromEvent) {
    const auto hint = child<pf::Label>("panelReportInfo/bg/inspireValueLb");
    if (boss().inspireLeftTime() > 0) {
        hint->setText(bossText(BOSS_LINE::TAP_TO_INSPIRE));
        hint->setTextColor(Util::colorWithId(FONT_COLOR::WHITE));
        return;
    }
    hint->setText("");
    // Touch goes at once, though the picture may stay in view for some seconds more.
    child<pf::Widget>("panelReportInfo/bg/inspireImg")->setTouchEnabled(false);
    const auto hide = [this] {
        const auto hintBox = child("panelReportInfo/bg/inspireValueLb");
        child("panelReportInfo/bg/inspireImg")->setVisible(false);
        const auto caption = child("panelReportInfo/bg/allAddLb");
        const auto value = child("panelReportInfo/bg/allAddValueLb");
        // The bonus takes over the freed place, its caption 30 above the value. Both are set from
        // the hint's position, not moved by a step, so running this again changes nothing.
        caption->setPosition({caption->x(), hintBox->y() + 30});
        value->setPosition({value->x(), hintBox->y()});
    };
    if (!fromEvent) return hide();
    // A running timer is left alone, so further results don't put off the hiding.
    if (!_inspireTimer.isRunning()) _inspireTimer = after(INSPIRE_HIDE_SECONDS, hide);
}

void WorldBossBattleView::onInspireInfo() {
    pulseBonus(*child<pf::Label>("panelReportInfo/bg/allAddValueLb"), boss().buff);
}

// Called for each change of the player's state, and again and again while he is dead. The
// countdown therefore starts only if it isn't running, and the box is placed only when it was not
// yet in view; that test has to come before the box is shown.
void WorldBossBattleView::reviveShow() {
    if (boss().playerState != WorldBossVo::DEAD) return setPlayerCanMove();
    if (!_revive.isRunning()) _revive.start([this] { countDown(); });
    scene().setMapCanMove(false);
    // The fall comes as the fight ends, while the fight's screens still hide the map and the player on it.
    if (!child("panelReviveInfo")->isVisible())
        worldStatus().runWhenIdle(makeHandle(&WorldBossBattleView::placeReviveBox));
    child("panelReviveInfo")->setVisible(true);
    Util::setShown(*child<pf::Widget>("panelReviveInfo/box/reviveBtn"), true);
    Util::setShown(*child<pf::Widget>("panelReviveInfo/backbg"), true);
    // A time already past shows as zero; from then on countDown decides when the player is
    // released.
    child<pf::Label>("panelReviveInfo/box/leftTimeLb")
        ->setText(TimeText::formatMMSS(std::max<std::int64_t>(0, boss().cdTime - Util::getServerTime())));
}

// The box takes the place nearest its own where it hides least of the fallen player's figure and name, which the map
// keeps in view, of the boss's bar and of the HUD's panels: in the middle of the screen it stood over the player. It
// shows as the fight ends, under the fight's result, so what it weighs is named rather than surveyed.
void WorldBossBattleView::placeReviveBox() {
    using namespace Common::FloatPlaces;
    const auto panel = child("panelReviveInfo");
    const pf::Node& parent = *panel->parent();
    std::vector<Seen> seen;
    // Everything passed here weighs the same, KEPT_WEIGHT, and is measured in the coordinates of
    // the box's parent, as the candidate places are.
    const auto keep = [&](const pf::Node& node) { seen.push_back({boxIn(parent, node), KEPT_WEIGHT}); };
    if (const auto& player = scene().roleManager.player()) {
        for (const auto& part : player->ui()->children()) {
            // Only the visible parts of the player that carry the tag count, not his whole node.
            if (part->tag() == Common::FloatingText::KEEP_CLEAR_TAG && part->isVisible()) keep(*part);
        }
    }
    for (const std::string_view path : BESIDE_THE_REVIVE_BOX) {
        if (child(path)->isVisible()) keep(*child(path));
    }
    // The bar lives in the role layer, not under this view, so it is taken from _bar rather than
    // by a path.
    if (_bar && _bar->panel()->isVisible()) keep(*_bar->panel());
    const std::vector<pf::Rect> figures = bossFigures(parent);
    // The box as it stands now, wherever an earlier fall put it, so that each place is weighed where it would stand.
    const pf::Rect own = panel->boundingBox();
    const pf::Vec2 now = panel->position();
    const auto hiding = [&](pf::Vec2 at) -> std::optional<int> {
        // Moves the box by the difference between the place tried and the present one. With its
        // origin at 100, its position at 200 and a try at 300, the origin becomes 200, whatever
        // the anchor.
        const pf::Rect box(own.origin() + at - now, own.size());
        // A place where the box would stick out of its parent is ruled out, not just weighed.
        if (box.x < 0 || box.y < 0 || box.right() > parent.width() || box.top() > parent.height()) return std::nullopt;
        return weightUnder(box, seen) + bossHidden(box, figures);
    };
    // If no place fits, the box goes to its own place from the layout.
    panel->setPosition(leastHiding(parent, _revivePlace, hiding).value_or(_revivePlace));
}

// With 4 seconds left the result view closes and the clock still runs; at 0 it shows zero, and
// only below that is the player released, without waiting for a state event.
void WorldBossBattleView::countDown() {
    const std::int64_t left = boss().cdTime - Util::getServerTime();
    if (left < RESULT_CLOSE_SECONDS) WORLD_BOSS_BATTLE_RESULT_VIEW.close();
    if (left < 0) return setPlayerCanMove();
    child<pf::Label>("panelReviveInfo/box/leftTimeLb")->setText(TimeText::formatMMSS(left));
}

// Reached for any state other than dead and by the countdown running out, so it must bear being
// called when nothing was locked. Writing NORMAL here keeps onRoleMove and autoSearch from
// treating the player as dead after the clock has run out.
void WorldBossBattleView::setPlayerCanMove() {
    _revive.end();
    boss().playerState = WorldBossVo::NORMAL;
    child("panelReviveInfo")->setVisible(false);
    Util::setShown(*child<pf::Widget>("panelReviveInfo/box/reviveBtn"), false);
    Util::setShown(*child<pf::Widget>("panelReviveInfo/backbg"), false);
    // A search switched on before or during death resumes here. The switch is set again only if
    // the walk could start.
    if (_walk->isOn() && BossMapAutoWalk::walk()) _walk->switchOn();
}

// While dead the event brings only a toast and leaves the search switch as it is, so the walk can
// resume on revival. Otherwise it ends the automatic search.
void WorldBossBattleView::onRoleMove() {
    if (boss().playerState == WorldBossVo::DEAD) return prompts().toast(bossText(BOSS_LINE::REVIVING));
    _walk->switchOff();
}

// Acts only on the closing of the activity. The bar is hidden but kept, so monsterUpdate won't
// build a second one.
void WorldBossBattleView::onInfoResult() {
    if (boss().state != ACTIVITY_STATE::CLOSED) return;
    scene().roleManager.removeAllMonster();
    if (_bar) _bar->setVisible(false);
}

// Any result but 0 is a failure. The answer gives only a toast; the box goes by reviveShow or
// countDown.
void WorldBossBattleView::reviveResult(const p22::sc_22005& answer) {
    prompts().toast(bossText(answer.ret() != 0 ? BOSS_LINE::REVIVE_FAILED : BOSS_LINE::REVIVED));
}

void WorldBossBattleView::changeMap(int mapId) {
    // Entering the boss's own map also raises this event and must leave the view open.
    if (mapId != MAP_ID::WORLDBOSS) closeView();
}

void WorldBossBattleView::autoSearch() {
    // While dead it only switches on: the walk starts on revival.
    if (boss().playerState == WorldBossVo::DEAD) return _walk->switchOn();
    // The walk is tried first, so the switch isn't turned on when there is no boss to go to.
    if (!BossMapAutoWalk::walk()) return prompts().toast(bossText(BOSS_LINE::BOSS_KILLED));
    _walk->switchOn();
}

void WorldBossBattleView::stopSearch() {
    _walk->cancel();
}

void WorldBossBattleView::revive() {
    // Exactly 10 is enough; with 9 the request isn't sent.
    if (character().getDiamondCount() < REVIVE_PRICE) return prompts().toast(bossText(BOSS_LINE::CRYSTALS_SHORT));
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_REVIVE, boss().bossId);
}

void WorldBossBattleView::inspire() {
    if (boss().inspireLeftTime() <= 0) return prompts().toast(bossText(BOSS_LINE::INSPIRES_USED));
    WORLD_BOSS_INSPIRE_VIEW.open();
}

void WorldBossBattleView::setOthersVisible(bool visible) {
    // Qualified because the member of the same name would otherwise hide the free function.
    Activity::setOthersVisible(*child<pf::Widget>("panelFindPath/showBtn"), *child<pf::Widget>("panelFindPath/hideBtn"),
                               visible);
}

// Slides the report in or out and ties the ranking requests to it. _reportShown starts empty, so
// the first call takes effect whichever value it brings; after that a repeated value does nothing.
void WorldBossBattleView::setReportVisible(bool visible) {
    if (_reportShown == visible) return;
    _reportShown = visible;
    const auto panel = child("panelReportInfo/bg");
    // Stops a slide still under way, whose closing show or hide could otherwise undo this call.
    panel->stopAllActions();
    // Out of sight it is also hidden, so that nothing of it takes touches at the screen's edge.
    if (visible) panel->setVisible(true);
    // The target is absolute, so a slide broken off halfway still ends at the right place.
    panel->runAction(pf::sequence(pf::moveTo(SLIDE_SECONDS, {visible ? _reportX : _reportX - REPORT_SHIFT, panel->y()}),
                                  visible ? pf::show() : pf::hide()));
    Util::setShown(*child<pf::Widget>("panelReportInfo/showBtn"), !visible);
    if (!visible) return _reportTimer.invalidate();
    if (_reportTimer.isRunning()) return;
    const auto ask = [] { fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_CURRENT_REPORT, boss().bossId); };
    // Asked at once, since the timer first fires after a full interval. The answer finds the
    // report already shown and doesn't open it again.
    ask();
    _reportTimer = every(REPORT_SECONDS, ask);
}

void WorldBossBattleView::updateReportInfo(const p22::sc_22009& ranking) {
    const auto list = child("panelReportInfo/bg/reportListView");
    const auto item = child<pf::Widget>("panelReportInfo/bg/reportListView/reportItem");
    // The loop runs over its own copy of the children, as rows are removed from the list on the
    // way. The template is spared because the new rows are cloned from it.
    for (const auto rows = list->children(); const auto& row : rows) {
        if (row != item) row->removeFromParent();
    }
    for (int i = 1; i <= TOP_RANKS; ++i) {
        const auto row = item->cloneAs<pf::Widget>();
        row->setName("rank" + std::to_string(i));
        row->setVisible(true);
        // With a height of 40, the third row stands 80 below the template.
        row->setPosition({item->x(), item->y() - item->height() * (i - 1)});  // rows as high as the template
        const bool entry = i <= ranking.rank_award_size();
        row->child<pf::Label>("rank")->setText(std::to_string(i));
        const auto name = row->child<pf::Label>("name");
        // Places beyond the entries received still get a row, with a filler name and a damage of
        // 0, so five rows show every time.
        name->setText(entry ? ranking.rank_award(i - 1).name() : bossText(BOSS_LINE::NOBODY_YET));
        name->setTextColor(Common::UIStyle::qualityColor(i == 1 ? 6 : 1));
        row->child<pf::Label>("value")->setText(entry ? damageText(ranking.rank_award(i - 1).damage()) : "0");
        row->child("line")->setVisible(i != TOP_RANKS);
        list->addChild(row);
    }
    if (!isReportShown() && ranking.rank_award_size() > 0) setReportVisible(true);
}

}  // namespace gm::Activity
