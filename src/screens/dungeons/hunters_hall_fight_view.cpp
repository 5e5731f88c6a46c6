/*
 * Shows one stage's name, advised strength, stars and drops, and offers to fight it or to sweep it
 * automatically. Both choices pass through `withinLimits`, which compares the challenge count with
 * two thresholds before going on. The fight is handed over by state events, the automatic battle
 * by opening another view.
 */
#include "screens/dungeons/hunters_hall_fight_view.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_events.h"
#include "platform/widgets/label.h"
#include "screens/dungeons/award_row.h"
#include "tables/t_duplicate_template_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/gauges/stars.h"

namespace gm::HuntersHall {
namespace {

using namespace Dungeons;

enum TextCode { REWARDS_USED_UP = 1, CHALLENGES_USED_UP = 2, NEEDS_THREE_STARS = 3, ADVICE = 4 };
constexpr double DROP_PITCH = 90;

constexpr Util::TextFile<TextCode> text{"huntershall"};

// Experience shows the player's current stage value when there is one, in place of the table's
// count; other items keep the table's count.
int shownCount(const tables::BoundItemCount& drop) {
    const auto exp = fw::getDataProxy<Character::CharacterDataProxy>().getStageFightExp();
    if (drop.item_id != Character::EXP_ID || !exp) return drop.count;
    return fw::toInt(static_cast<double>(*exp));
}

}  // namespace

HuntersHallFightView::HuntersHallFightView(StageArgs args)
    : View(std::string(HUNTERS_HALL_FIGHT_VIEW.name)),
      _proxy(fw::getDataProxy<DungeonsDataProxy>()),
      _level(_proxy.getLevelWithUID(args.levelId)) {
    // Throwing here lets every other method use `_level` without a null check.
    if (!_level) throw fw::Error(fmt::format("HuntersHallFightView: there is no stage {}", args.levelId));
}

void HuntersHallFightView::initialize() {
    loadLayout("ui/new_huntershall_fight_view.json");
    onTap("frame/fightBtn", &HuntersHallFightView::challenge);
    onTap("frame/wipeBtn", &HuntersHallFightView::autoBattle);
    onTap("frame/adviseBtn", [] { Common::TipBox::show({.text = text(ADVICE), .buttons = {BUTTON::CLOSE}}); });
    updateInfo();
}

fw::View::Targets HuntersHallFightView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {child("frame/fightBtn")});
}

void HuntersHallFightView::updateInfo() {
    const auto& row = *_proxy.getDungeonConWithLevelID(_level->uid);
    child<pf::Label>("frame/nameLabel")->setText(_level->name);
    child<pf::Label>("frame/adviseFight")->setText(std::to_string(row.advise_fight));
    // Only big stages show a rating. The stars are added anew on each call, so a second call would
    // stack another set.
    if (row.pass_type == PASS_TYPE::BIG) {
        const auto place = child("frame/stars");
        const auto stars = place->add<Util::UIStar>(3, 32);
        stars->setGray(3);
        stars->setOpen(_level->rating);
        stars->centreOn(place->size().center());
    }

    Items drops;
    for (const auto& drop : row.show_drops) drops.push_back({drop.item_id, shownCount(drop)});
    addAwardRow(*child("frame/drops"), drops, DROP_PITCH);

    child("frame/wipeBtn")->setVisible(_level->isPassed());
    // Without the sweep button beside it, the fight button moves to the middle: a frame 600 wide
    // puts it at 300.
    if (!_level->isPassed()) child("frame/fightBtn")->setX(child("frame")->width() / 2);
}

void HuntersHallFightView::challenge() {
    if (!_level->isUnlocked()) {
        const auto& conditions = _level->openCondition;
        // A locked stage with no listed condition is reported as needing level 1, which also keeps
        // `front()` off an empty list.
        return prompts().toast(fmt::format("{}级开启", conditions.empty() ? 1 : conditions.front().value));
    }
    withinLimits(_proxy.challengeWarn, [this] {
        closeView();
        // The stage is selected before the challenge is announced, both with the same uid.
        sendStateEvent(HuntersHallConst::STATE_EVENT.ON_SELECT_LEVEL, _level->uid);
        sendStateEvent(HuntersHallConst::STATE_EVENT.ON_CHALLENGE, _level->uid);
    });
}

void HuntersHallFightView::autoBattle() {
    // The sweep button appears once the stage is passed, but using it takes a rating of 3.
    if (_level->rating < 3) return prompts().toast(text(NEEDS_THREE_STARS));
    withinLimits(_proxy.autoBattleWarn, [this] {
        TRUSTEESHIP_VIEW.open({_level->uid});
        closeView();
    });
}

// If the reward threshold were 30 and the upper limit 50, counts up to 29 would go straight on, 30
// to 49 would ask first, and 50 would be refused. `remind` is the caller's own flag, so fights and
// automatic battles are silenced separately.
void HuntersHallFightView::withinLimits(bool& remind, std::function<void()> goOn) {
    const int count = _proxy.challengeCount();
    if (count >= DungeonsDataProxy::challengeCountUpperLimit) return prompts().alert(text(CHALLENGES_USED_UP));
    if (count < DungeonsDataProxy::challengeCountNormalAward || !remind) return goOn();
    // The dialog answers after this method has returned: `goOn` is therefore copied, while
    // `remind` must refer to a flag that lives on, as the proxy's do.
    const auto onClose = [&remind, goOn](const Answer& answer) {
        // The tick counts even if the player then cancels, so the next attempt goes ahead without
        // asking.
        if (answer.ticked()) remind = false;
        if (answer.button == 1) goOn();
    };
    prompts().confirm({.text = text(REWARDS_USED_UP),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle(onClose),
                       .checkBox = true});
}

}  // namespace gm::HuntersHall
