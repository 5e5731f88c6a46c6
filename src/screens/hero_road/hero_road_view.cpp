/*
 * Lets the player pick a floor on the wheel and enter its normal or elite level. A floor chosen by
 * the wheel or by the opening arguments goes through onSelectChapter, which stores it in
 * _chapterUID and redraws both entries from the proxy. Taps look the level up again, test it in
 * refusalToEnter and then either toast the reason or send the request. The settings go out as
 * messages, and their widgets are redrawn from the proxy's bound values.
 */
#include "screens/hero_road/hero_road_view.h"

#include <fmt/core.h>

#include "framework/game/game_plugin.h"
#include "model/core/character_vo.h"
#include "model/core/team_links.h"
#include "model/core/util.h"
#include "model/hero_road/hero_road_events.h"
#include "model/team/team_data_proxy.h"
#include "platform/widgets/check_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/ui_factory.h"

namespace gm::HeroRoad {
namespace {

using Dungeons::HeroRoadVO;

constexpr double WHEEL_RADIUS = 260;
// A shorter drag in either direction leaves the wheel alone.
constexpr double SHORTEST_SWIPE = 20;

bool isElite(const HeroRoadVO& level) {
    return level.diffcultyType == HeroRoadDataProxy::DIFFCULTY_TYPE::ELITE;
}

// Empty at progress 0, so a level not yet begun shows no progress line.
std::string progressText(const HeroRoadVO& level) {
    return level.progress > 0 ? fmt::format("当前进度 第{}关", level.progress) : "";
}

}  // namespace

HeroRoadView::HeroRoadView(HeroRoadArgs args)
    : View(std::string(HERO_ROAD_VIEW.name), FullScreen),
      _args(args),
      _proxy(fw::getDataProxy<HeroRoadDataProxy>()),
      _command(fw::globalCommand<HeroRoadCommand>()) {}

// The order matters: the layout holds the panel for the wheel, and the wheel must exist before the
// first onSelectChapter, which uses it without a check.
void HeroRoadView::initialize() {
    _command.send43010();
    loadLayout("ui/new_heroroad_view.json");
    UiFactory::addUnderLineToLabel(*child("frame/descLb"), FONT_COLOR::GREEN);
    addWheel();
    // A requested level takes precedence over the latest unlocked floor. If it yields no floor,
    // nothing is selected and there is no fall back to the latest one.
    const auto first = _args.levelUID ? _proxy.getChapterUIDWithLevelUID(*_args.levelUID) : _proxy.getLatestUnlockUID();
    if (first) onSelectChapter(*first);
    addTapHandlers();

    const auto& events = HeroRoadConst::STATE_EVENT;
    addEventHandler(events.ON_SELECT_CHAPTER, &HeroRoadView::onSelectChapter);
    addEventHandler(events.UPDATE_LEVEL_LIST, &HeroRoadView::onUpdateLevels);
    addEventHandler(events.ENTER_STORY, &HeroRoadView::closeView);
    bind(_proxy.aotuFight, &HeroRoadView::updateAotuFight);
    bind(_proxy.freeze, &HeroRoadView::updateFreeze);
    bind(_proxy.expPoint, &HeroRoadView::updateExpPoint);
}

void HeroRoadView::addWheel() {
    const auto panel = child("frame/scrollPanel");
    _chapterListView.emplace(*panel, panel->child("wheelCentre")->position(), WHEEL_RADIUS);
    _chapterListView->initWithData();
    _chapterListView->scroller().setOnTouch(makeHandle(&HeroRoadView::onSwipe));
}

void HeroRoadView::addTapHandlers() {
    onTap("closeBtn", &HeroRoadView::closeView);
    onTap("frame/generalImg", [this] { onClickLevel(false); });
    onTap("frame/eliteImg", [this] { onClickLevel(true); });
    onTap("frame/descLb", [] { Common::TipBox::show({.text = textOf(AbyssText::RULES), .buttons = {BUTTON::CLOSE}}); });
    // Freezing is sent at once, while unfreezing asks the player first.
    onTap("frame/freezeBtn", [this] { _command.send43012(1); });
    onTap("frame/unfreezeBtn",
          [this] { prompts().ask(textOf(AbyssText::UNFREEZE), makeHandle([this] { _command.send43012(0); })); });
    child<pf::CheckBox>("frame/checkBox")->setOnToggle(makeHandle([this] {
        updateAotuFight();  // The tick follows the server's answer, not the tap.
        // Sends the opposite of the stored setting: 1 becomes 0, and any other value becomes 1.
        _command.send43011(_proxy.aotuFight() == 1 ? 0 : 1);
    }));
}

// Judges the whole drag once, when the touch is over, so one swipe turns the wheel by one step.
// From y 100 to 130 the rise is 30 and the wheel scrolls up; to 80 it is -20 and scrolls down; to
// 85 it is -15 and nothing happens.
void HeroRoadView::onSwipe(const pf::Touch& touch) {
    if (!touch.isOver()) return;
    const double rise = touch.position.y - touch.start.y;
    if (rise >= SHORTEST_SWIPE) _chapterListView->scrollUp();
    if (rise <= -SHORTEST_SWIPE) _chapterListView->scrollDown();
}

void HeroRoadView::onSelectChapter(int chapterId) {
    // Turning the wheel announces its middle floor, which leads back here. This test ends that
    // loop, and it works because _chapterUID is stored before the wheel is told to turn.
    if (chapterId == _chapterUID) return;
    _chapterUID = chapterId;
    _chapterListView->selectChapterWithUID(chapterId);
    onUpdateLevels();
}

// The result points into the proxy's chapter, not to a copy, so callers use it at once and do not
// keep it. It is null too while no floor is selected.
const HeroRoadVO* HeroRoadView::findLevel(bool elite) const {
    const auto* chapter = _chapterUID ? _proxy.getChapterWithUID(*_chapterUID) : nullptr;
    if (!chapter) return nullptr;
    for (const auto& entry : chapter->levels) {
        if (isElite(entry.second) == elite) return &entry.second;
    }
    return nullptr;
}

void HeroRoadView::onUpdateLevels() {
    // A level update can arrive while no floor is selected, and then there is nothing to draw.
    if (!_chapterUID) return;
    child<pf::Label>("frame/condictionLb")
        ->setText(fmt::format("等级要求：{}级以上（队伍3人以上）", _proxy.getNeedLevelByUid(*_chapterUID)));
    const HeroRoadVO* general = findLevel(false);
    const HeroRoadVO* elite = findLevel(true);
    child("frame/generalImg")->setVisible(general != nullptr);
    child("frame/eliteImg")->setVisible(elite != nullptr);
    // Filled before the test for a normal level, so a floor with only an elite level is still
    // drawn in full.
    if (elite) showEliteLevel(*elite);
    if (!general) return;
    child<pf::Label>("frame/generalImg/scheduleLb")->setText(progressText(*general));
    child<pf::Label>("frame/generalImg/conLeftTime")
        ->setText(fmt::format("本周可获得奖励次数剩余{}", _proxy.awardTimes));
}

// A locked entry is greyed and shows the needed strength in place of its tries and progress. With
// 5000 needed and a team at 4200 the caption is a red "战力要求 5000"; at exactly 5000 the entry is
// open.
void HeroRoadView::showEliteLevel(const HeroRoadVO& level) {
    const bool locked = isTooWeakFor(level);
    const auto entry = child("frame/eliteImg");
    const auto caption = entry->child<pf::Label>("enterLb");
    entry->child("picture")->setGrey(locked);
    caption->setText(locked ? fmt::format("战力要求 {}", _proxy.getNeedEstimateByDupId(level.uid)) : "点击进入");
    caption->setTextColor(*Common::UIStyle::fontColor(locked ? FONT_COLOR::RED : FONT_COLOR::LIGHT_BROWN));
    entry->child<pf::Label>("leftTimeLb")->setText(locked ? "" : fmt::format("剩余次数{}/1", level.dailyTimes));
    entry->child<pf::Label>("scheduleLb")->setText(locked ? "" : progressText(level));
}

bool HeroRoadView::isTooWeakFor(const HeroRoadVO& level) const {
    return _proxy.getNeedEstimateByDupId(level.uid) > Util::getCharacterVO().teamEstimate();
}

// The first reason that applies is the one the player reads. The team test has to come before the
// mirror test, which reads the team's data. Strength and daily tries count only for an elite
// level.
std::optional<AbyssText> HeroRoadView::refusalToEnter(const HeroRoadVO& level) const {
    const TeamLinks& team = teamLinks();
    if (!team.hasTeam()) return AbyssText::NO_TEAM;
    if (!team.isLeader()) return AbyssText::NOT_LEADER;
    if (fw::getDataProxy<Team::TeamDataProxy2>().vo()->mirrorCount() > 0) return AbyssText::HAS_MIRROR;
    if (team.presentCount() < SMALLEST_TEAM) return AbyssText::TOO_FEW_MEMBERS;
    if (isElite(level) && isTooWeakFor(level)) return AbyssText::TOO_WEAK;
    if (isElite(level) && level.dailyTimes < 1) return AbyssText::NO_ELITE_TRIES;
    return std::nullopt;
}

void HeroRoadView::onClickLevel(bool elite) {
    // Looked up at the time of the tap, so the checks see the proxy's current numbers and not
    // those last drawn.
    const HeroRoadVO* level = findLevel(elite);
    if (!level) return;
    if (const auto refusal = refusalToEnter(*level)) return prompts().toast(textOf(*refusal));
    _command.send43001(level->uid);
}

void HeroRoadView::updateAotuFight() {
    child<pf::CheckBox>("frame/checkBox")->setSelected(_proxy.aotuFight() == 1);
}

// The two buttons share one setting and are never visible together.
void HeroRoadView::updateFreeze() {
    child("frame/freezeBtn")->setVisible(_proxy.freeze() == 0);
    child("frame/unfreezeBtn")->setVisible(_proxy.freeze() == 1);
}

void HeroRoadView::updateExpPoint() {
    child<pf::Label>("frame/leftTime")->setText(std::to_string(_proxy.expPoint()));
}

}  // namespace gm::HeroRoad
