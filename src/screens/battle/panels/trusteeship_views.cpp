/*
 * Lets the player set a number of automatic runs and shows how many remain. The count itself lives
 * in the fight manager: the dialog writes it, the button writes 0 to cancel, and the button and
 * the strip are bound to it, so neither has to be told of a change by the others. The button's
 * view also opens the strip when the count is above 0, and the strip closes itself.
 */
#include "screens/battle/panels/trusteeship_views.h"

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/vip/vip_data_proxy.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/battle/stage_story.h"
#include "ui/dialogs/floating_text.h"
#include "ui/pickers/num_select.h"
#include "ui/text/rich_text_field.h"

namespace gm::Fight {
namespace {

using Dungeons::DungeonsDataProxy;

constexpr int SYSTEM = FightViewManager::TRUSTEESHIP_SYSTEM_ID;
constexpr int FUNCTION = FightViewManager::TRUSTEESHIP_FUNC_ID;
constexpr int FULL_STARS = 3;

FightManager& manager() {
    return FightManager::getInstance();
}

DungeonsDataProxy& dungeons() {
    return fw::getDataProxy<DungeonsDataProxy>();
}

/// Why the player may not start one on that stage; nothing when they may.
std::optional<std::string> refusalFor(int stageId) {
    // The first reason that applies is the one shown: the character's level, then the VIP level,
    // then the stage's stars.
    if (Util::getCharacterLevel() < Util::getSystemOpenLevel(SYSTEM)) return Util::getSystemOpenTip(SYSTEM);
    const auto& vip = fw::getDataProxy<Vip::VipDataProxy>();
    const int vipLevel = Util::getCharacterVO().vipLv;
    if (!vip.isFunctionOpen(SYSTEM, FUNCTION, vipLevel)) {
        return formatText("VIP%d级开启战役托管功能", {vip.functionOpenVipLv(SYSTEM, FUNCTION, vipLevel)});
    }
    const auto* stage = dungeons().getLevelWithUID(stageId);
    // A stage that the proxy doesn't know is refused like one with fewer than three stars.
    if (!stage || stage->rating != FULL_STARS) return "关卡尚未3星通关，不可托管！";
    return std::nullopt;
}

}  // namespace

void FightTrusteeshipView::initialize() {
    loadBattleLayout("ui/battle_trusteeship_button.json");
    // Made before the count is bound, because showCount writes into it.
    _runsLeft = child("runs")->add<RichTextField>();
    onTap("trusteeship", &FightTrusteeshipView::onButton);
    bind(manager().trusteeship, &FightTrusteeshipView::showCount);
}

void FightTrusteeshipView::showCount(int runs) {
    child<pf::Label>("trusteeship/title")->setText(runs > 0 ? "取消托管" : "托管");
    const auto plate = child("runs");
    plate->setVisible(runs > 0);
    _runsLeft->setText(formatText("剩余#G%d#n次", {runs}), 200, 18);
    // The used width is that of the text just set, so this has to follow setText. On a plate 120
    // wide, a text of 80 starts at 20.
    _runsLeft->setPosition((plate->width() - _runsLeft->usedWidth()) / 2, plate->height() + 2);
    // showCount runs again with every change of the count; the search keeps a second strip from
    // being added.
    if (runs > 0 && !fw::findView<FightTrusteeshipTipsView>()) fw::addView<FightTrusteeshipTipsView>();
}

void FightTrusteeshipView::onButton() {
    const int stageId = StageStory::curDupId();
    if (dungeons().getPassTypeWithLevelID(stageId) == Dungeons::PASS_TYPE::LITTLE) {
        return prompts().toast("本关卡不可托管");
    }
    // Cancelling comes before refusalFor, so a player who no longer meets its conditions can still
    // stop the runs.
    if (manager().trusteeship() > 0) return manager().setTrusteeship(0);
    if (const auto refusal = refusalFor(stageId)) return prompts().toast(*refusal);
    TRUSTEESHIP_VIEW.open();
}

void FightTrusteeshipView::onBattleExit() {
    // Speaks up only at the last fight of the last run. With a count of 1 and two fights left it
    // stays silent, while an unknown number of fights is taken as 1.
    if (manager().trusteeship() != 1 || StageStory::fightsLeft().value_or(1) != 1) return;
    Common::FloatingText::runText("托管结束", {.order = 100});
}

void TrusteeshipView::initialize() {
    constexpr auto LAYOUT = "ui/new_fight_trusteeship.json";
    if (worldStatus().isBattleShown()) {
        loadBattleLayout(LAYOUT, LAYER_NAME::UI_LAYER, 10);
    } else {
        // From the stage panel, outside a battle, whose layers are not shown then.
        loadLayout(LAYOUT, Layer::Popup);
    }
    onTap("closeBtn", &TrusteeshipView::closeView);
    onTap("bg/btnCancel", &TrusteeshipView::closeView);
    onTap("bg/btnOk", &TrusteeshipView::start);

    const int left = dungeons().entriesLeft();
    const auto chooser = child("bg/chooser")->add<Util::UINumSelect>();
    chooser->setTitleTxt("次数:");
    // With 7 entries left the chooser stops at 7, with 80 it stops at 50, and with none or a
    // negative number it also takes 50.
    chooser->setMaxCount(left > 0 ? std::min(left, MAX_TRUSTEESHIP_COUNT) : MAX_TRUSTEESHIP_COUNT);
    chooser->setCallback(makeHandle(&TrusteeshipView::onCountChanged));
}

void TrusteeshipView::onCountChanged(int count) {
    _count = count;
    const int fullRewards = DungeonsDataProxy::challengeCountNormalAward;
    const int left = dungeons().fullRewardsLeft();
    // The tip appears once the chosen runs exceed the full rewards left: with 5 left, at a count
    // of 6. The label shows what is left of the total, not the chosen count.
    child("bg/tips")->setVisible(count > left);
    child<pf::Label>("bg/spend")->setText(formatText("%d/%d", {left, fullRewards}));
}

void TrusteeshipView::start() {
    // Set before either way of starting, so that the fight begins with the count in place.
    manager().setTrusteeship(_count);
    // With a stage id the dialog only sends events, the selection before the challenge. Without
    // one it starts the next fight itself and closes only if that succeeds.
    if (const auto stageId = _args.levelId) {
        sendStateEvent(HuntersHallConst::STATE_EVENT.ON_SELECT_LEVEL, *stageId);
        sendStateEvent(HuntersHallConst::STATE_EVENT.ON_CHALLENGE, *stageId);
        return;
    }
    if (!StageStory::startNextFight()) return prompts().toast("托管失败");
    prompts().toast("托管成功");
    closeView();
}

void FightTrusteeshipTipsView::initialize() {
    loadLayout("ui/battle_trusteeship_strip.json", Layer::System);
    // setVisible does nothing in this class, so hiding has no effect on the strip and closing is
    // how it leaves the screen.
    bind(manager().trusteeship, [this](int runs) {
        if (runs == 0) closeView();
    });
}

}  // namespace gm::Fight
