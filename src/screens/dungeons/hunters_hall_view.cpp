/*
 * Shows one campaign chapter at a time and turns taps and server answers into redraws, toasts or a
 * fight. updateChapterInfo sets _chapter, which nearly everything else reads, and ends by
 * rebuilding the stage markers. Choosing a stage arrives as an event that only records it, and a
 * challenge arrives as another that leaves the view for the fight. Sweep and award answers come
 * back as state events, so the handlers are registered before any request is sent.
 */
#include "screens/dungeons/hunters_hall_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/game/state.h"
#include "model/core/constants.h"
#include "model/core/drop_list.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/team_links.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/view_trigger.h"
#include "model/core/world_status.h"
#include "model/mall/mall_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/panel.h"
#include "protocol/p16.pb.h"
#include "screens/dungeons/hunter_sweep_award_view.h"
#include "tables/t_chapter_template_table.h"
#include "ui/motion/text_effect.h"

namespace gm::HuntersHall {
namespace {

using namespace Dungeons;

constexpr int DEFAULT_STAR_DROP = 939001;
/// Clearing the first chapter at this stage is not celebrated.
constexpr int QUIET_CHAPTER = 2002;
constexpr int QUIET_LEVEL = 20106;

std::string awardRefusalText(int reason) {
    enum { ALREADY_TAKEN = 3, TOO_FEW_STARS = 5, UNKNOWN_CHAPTER = 6, SERVER_ERROR = 99 };
    switch (reason) {
        case SERVER_ERROR: return Util::textWithStringID("TEXT_HUNTER_AWARD_FAILE_SERVER_ERROR");
        case ALREADY_TAKEN: return Util::textWithStringID("TEXT_HUNTER_AWARD_FAILE_ALREADY_GET");
        case TOO_FEW_STARS: return "星级不足，无法领取奖励";
        case UNKNOWN_CHAPTER: return "获取章节信息错误，无法领取奖励";
        default: return "没有奖励可领取";
    }
}

// The fallback drop serves both an unknown chapter and a star count that no award of the chapter
// names. If two awards name the same count, the later one wins.
int starDropOf(const ChapterVO* chapter, int stars) {
    int dropId = DEFAULT_STAR_DROP;
    if (!chapter) return dropId;
    for (const auto& award : chapter->passedAward) {
        if (award.stars == stars) dropId = award.drop_id;
    }
    return dropId;
}

// Success is silent here; only a refusal is reported, with the stage and the reason code.
void onResponseSweepAward(const StageResult& answer) {
    if (answer.result) return;
    prompts().toast(
        fmt::format("Failed to get sweep award level [{}], the error code is [{}]", answer.dupId, answer.reason));
}

// A free function, because it can run after the chapter view has closed: it takes the popup layer
// from the state that is current at that time. The veil stays until the text effect ends, and the
// end callback removes it.
void playChapterCleared() {
    const pf::NodePtr& layer = fw::currentState().getLayer(fw::Layer::Popup);
    const auto veil = layer->add<pf::Panel>(pf::DESIGN_SIZE);
    veil->setBackgroundColor({41, 37, 37, 130});
    prompts().playSound("effect_map_open");
    Util::UITextEffect::play(*layer, "50003_a",
                             {.position = veil->size().center() + pf::Vec2{0, 60},
                              .endCb = fw::makeHandle(veil.get(), [veil = veil.get()] { veil->removeFromParent(); })});
}

}  // namespace

HuntersHallView::HuntersHallView(HuntersHallArgs args)
    : View(std::string(HUNTERS_HALL_VIEW.name), FullScreen),
      _args(args),
      _proxy(fw::getDataProxy<DungeonsDataProxy>()) {}

void HuntersHallView::initialize() {
    addEventHandlers();
    loadLayout("ui/new_huntershall_chapter_view.json");
    // This needs the loaded layout, and has to come before updateChapterInfo, which uses
    // _starsAward straight away.
    _starsAward.emplace(*child("awardCon"));
    updateChapterInfo(firstChapterUID());
    // updateVitality has no other caller, so the label follows challengeCount through this binding
    // alone.
    bind(_proxy.challengeCount, &HuntersHallView::updateVitality);
    addTapHandlers();

    // A sweep award that is still recorded as waiting is asked for again on opening.
    if (const auto waiting = _proxy.hunterSweep.awardLevelUID) {
        sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_AWARD, *waiting);
    }
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_INFO, DUNGEON_TYPE::CAMPAIGN);
}

void HuntersHallView::addEventHandlers() {
    const auto& events = DungeonsConst::STATE_EVENT;
    // The selection is kept for onResponsePassAll, which checks which stage was chosen last.
    addEventHandler(HuntersHallConst::STATE_EVENT.ON_SELECT_LEVEL, [this](int level) { _selectedLevelUID = level; });
    addEventHandler(HuntersHallConst::STATE_EVENT.ON_CHALLENGE, &HuntersHallView::onChallenge);
    addEventHandler(events.NEW_LEVEL_OPEN, &HuntersHallView::updateLevelList);
    addEventHandler(events.UPDATE_CHAPTER_LIST, [this] { _starsAward->updateAwardInfo(*_chapter); });
    addEventHandler(events.UPDATE_LEVEL_LIST, &HuntersHallView::updateLevelList);
    addEventHandler(events.RESPONSE_CHALLENGE,
                    [this](const StageResult& answer) { _proxy.challengingLevel = answer.dupId; });
    addEventHandler(events.RESPONSE_SWEEP_DONE, &HuntersHallView::onResponseSweepDone);
    addEventHandler(events.RESPONSE_SWEEP_SPEED_UP, &HuntersHallView::onResponseSweepDone);
    addEventHandler(events.RESPONSE_SWEEP_DONE_ALL, [this] { HUNTER_SWEEP_AWARD_VIEW.open({_chapter->uid}); });
    addEventHandler(events.RESPONSE_WINNING_AWARD, &HuntersHallView::onResponsePassedAward);
    addEventHandler(events.RESPONSE_GET_SWEEP_AWARD, &onResponseSweepAward);
    addEventHandler(events.RESPONSE_PASS_ALL, &HuntersHallView::onResponsePassAll);
}

void HuntersHallView::addTapHandlers() {
    onTap("closeBtn", &HuntersHallView::closeView);
    onTap("backBtn", [this] {
        HUNTERS_HALL_MAP.open();
        closeView();
    });
    onTap("storeBtn", [] { UNIVERSAL_SHOP_PANEL.open({STORETYPE::CAMPAIGN}); });
    onTap("nextBtn", &HuntersHallView::showNextChapter);
    onTap("preBtn", [this] {
        if (const auto previous = _proxy.getPreHunterChapterUID(_chapter->uid)) updateChapterInfo(*previous);
    });
}

// A chapter in the arguments wins over the chapter of the stage. A levelUID of exactly 0 discards
// both and gives the last chapter that can be opened; an absent levelUID does not, since an empty
// optional also differs from 0. A chapter that is not of the campaign falls back in the same way.
int HuntersHallView::firstChapterUID() const {
    std::optional<int> asked = _args.chapterUID;
    if (!asked && _args.levelUID) asked = _proxy.getChapterUIDWithLevelUID(*_args.levelUID);
    const ChapterVO* chapter = asked && _args.levelUID != 0 ? _proxy.getChapterWithUID(*asked) : nullptr;
    return chapter && chapter->type == DUNGEON_TYPE::CAMPAIGN ? chapter->uid : _proxy.getHunterLastCanOpenUID();
}

// The order of the list is the numbering that guide steps use, so a new target belongs at the end.
// When the named stage is not in this chapter, targets 1 and 6 are null and the others still work.
fw::View::Targets HuntersHallView::getGuideTargetByChildIndex(const GuideInfo& info) {
    const auto isNamed = [&](const HunterLevelItem& item) { return item.levelUId() == info.paramNumber(); };
    const auto item = std::find_if(_levelItems.begin(), _levelItems.end(), isNamed);
    const bool found = item != _levelItems.end();
    return getTargetListByIndexList(
        info, {found ? item->getItem() : nullptr, getCloseBtn(), child("storeBtn"), child("backBtn"),
               _starsAward->getHasRewardBox(), found ? item->getBox() : nullptr});
}

void HuntersHallView::updateChapterInfo(int chapterUID) {
    _chapter = _proxy.getChapterWithUID(chapterUID);
    if (!_chapter) throw fw::Error(fmt::format("HuntersHallView: there is no chapter {}", chapterUID));
    child<pf::Label>("frame/nameLabel")->setText(_chapter->name);
    child<pf::Image>("frame/bg")->setPicture(fmt::format("huntershall/hunter_bg_{}.jpg", _chapter->bgId));
    child<pf::Image>("frame/bg/map")->setPicture(fmt::format("huntershall/hunter_path_{}.png", _chapter->bgId));
    _starsAward->updateAwardInfo(*_chapter);

    // The next button needs only an open chapter, not a sufficient level: showNextChapter checks
    // the level on the tap and says what is missing. The previous button needs only that such a
    // chapter exists.
    const auto next = _proxy.getNextHunterChapterUID(chapterUID);
    child("nextBtn")->setVisible(next && _proxy.checkChapterIsOpen(*next));
    child("preBtn")->setVisible(_proxy.getPreHunterChapterUID(chapterUID).has_value());
    updateLevelList();
}

void HuntersHallView::updateLevelList() {
    for (HunterLevelItem& item : _levelItems) item.finalize();
    _levelItems.clear();
    int position = 0;
    for (const int levelUID : tables::get(&tables::ChapterTemplate::chapter_id, _chapter->uid).dup_list) {
        // The position advances even for a stage that the proxy does not know. If the second of
        // three is unknown, the others keep places 1 and 3 instead of closing up.
        const StagePlace place{_chapter->index, ++position};
        if (const LevelVO* level = _proxy.getLevelWithUID(levelUID)) {
            _levelItems.emplace_back(*child("frame/bg/map"), *level, place);
        }
    }
}

void HuntersHallView::updateVitality() {
    constexpr int daily = DungeonsDataProxy::challengeCountNormalAward;
    const int left = _proxy.fullRewardsLeft();
    child<pf::Label>("frame/vitLabel")->setText(fmt::format("{}/{}", left, daily));
}

// checkChapterIsOpen gives the level needed, or nothing while the chapter is closed. No next
// chapter or a closed one does nothing; a needed level of 30 stops a character at 29 with a toast
// and lets one at 30 through.
void HuntersHallView::showNextChapter() {
    const auto next = _proxy.getNextHunterChapterUID(_chapter->uid);
    const auto enterLevel = next ? _proxy.checkChapterIsOpen(*next) : std::nullopt;
    if (!enterLevel) return;
    if (*enterLevel > Util::getCharacterLevel()) return prompts().toast(fmt::format("{}级可进入下一章节", *enterLevel));
    updateChapterInfo(*next);
}

// Both refusals come before closeView, so a refused challenge leaves the chapter on screen. After
// closing, no member is used any more: only the parameter goes on to enterWorld.
void HuntersHallView::onChallenge(int levelUID) {
    if (teamLinks().hasTeam()) return prompts().toast("组队状态下，无法挑战");
    if (fw::getDataProxy<Pack::PackDataProxy>().isPackFull()) return prompts().toast("包裹已满，无法挑战");
    closeView();
    worldStatus().enterWorld(levelUID);
}

// Serves both a finished sweep and a speeded-up one. Rebuilding the list makes the markers show
// the new state.
void HuntersHallView::onResponseSweepDone(const StageResult& answer) {
    if (!answer.result) return prompts().toast(Util::textWithStringID("TEXT_HUNTER_SWEEP_FAILE"));
    updateLevelList();
}

// The chapter is looked up by the id in the answer, not taken from _chapter, as the player may
// have moved to another chapter meanwhile. Each entry is listed with its lower amount. If the drop
// has no list, the panel opens empty.
void HuntersHallView::onResponsePassedAward(const p16::sc_16010& answer) {
    if (answer.reason() != 0) return prompts().toast(awardRefusalText(answer.reason()));
    Items awards;
    if (const auto drop =
            Util::getCombinedDropItemList(starDropOf(_proxy.getChapterWithUID(answer.id()), answer.stars()))) {
        for (const auto& entry : *drop) awards.push_back({entry.templateId, entry.lower});
    }
    AWARD_CONFIRM_PANEL.open({awards, "恭喜获得宝箱奖励"});
}

void HuntersHallView::onResponsePassAll() {
    // isQuiet is worked out now and copied, so the trigger does not need this view when it runs
    // later. Both ids must match: chapter 2002 finished with another stage selected is still
    // celebrated.
    const auto trigger = [isQuiet = _chapter->uid == QUIET_CHAPTER && _selectedLevelUID == QUIET_LEVEL] {
        if (!isQuiet) ViewTrigger::getInstance().addTrigger(LEVEL_UP_DIALOG_NAME, playChapterCleared);
    };
    // During a battle the celebration waits in the fight's callback list; otherwise it is queued
    // at once.
    if (getState()->battleState())
        getState()->pushToFightCBList(trigger);
    else
        trigger();
}

}  // namespace gm::HuntersHall
