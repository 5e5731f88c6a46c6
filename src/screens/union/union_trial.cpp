/*
 * Shows the next trial level with its model, buff and rewards, beside the record of the best
 * player, and starts challenges by hand or automatically. Server data arrives through two
 * bindings, one for the cleared level and one for the record. The automatic loop runs from the
 * check box to a countdown, which sets a battle count of one and sends the challenge; a won battle
 * starts the countdown again and a lost one ends the loop. That count is global to the fight
 * manager, so each way out of the loop has to clear it.
 */
#include "screens/union/union_trial.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "battle/flow/fight_manager.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/union/union_command.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/union/union_panel.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_guild_trial_table.h"
#include "ui/gauges/timer_text.h"
#include "ui/icons/item_icon.h"
#include "ui/models/armature_ui.h"
#include "ui/text/rich_text_field.h"

namespace gm::Union {
namespace {

constexpr int COUNTDOWN_SECONDS = 10;
constexpr int CELLS_IN_A_ROW = 3;
constexpr double CELL_STEP = 98;
constexpr double BUFF_WIDTH = 300;
constexpr double BUFF_SIZE = 18;

UnionTrialVo& trial() {
    return unionProxy().unionTrial;
}

void setTrusteeship(int repeats) {
    FightManager::getInstance().setTrusteeship(repeats);
}

}  // namespace

UnionTrial::UnionTrial() : View(std::string(UNION_TRIAL_VIEW.name), FullScreen) {}

void UnionTrial::initialize() {
    loadLayout("ui/new_uniontrial.json");
    // Created before the bindings, since the level handler writes into it without a check.
    _buffText = child("frame/buffBox/buffText")->add<RichTextField>();
    onTap(getCloseBtn(), [this] {
        // Closing leaves the guild window too, while the back button below opens it again.
        UNION_MAIN_VIEW.close();
        closeView();
    });
    onTap("frame/ButtonBack", [this] {
        UNION_MAIN_VIEW.open();
        closeView();
    });
    onTap("frame/right/ButtonChallenge", &UnionTrial::challenge);
    const auto box = child<pf::CheckBox>("frame/right/auto/CheckAuto");
    box->setOnToggle(makeHandle([this](bool selected) { setAutoFight(selected); }));
    onTap("frame/right/auto/LabelAuto", [this] {
        const auto check = child<pf::CheckBox>("frame/right/auto/CheckAuto");
        // The label acts as a second touch area for the box: it flips the tick, then hands the new
        // state to `setAutoFight` itself.
        check->setSelected(!check->isSelected());
        setAutoFight(check->isSelected());
    });
    bind(trial().currentLevel, [this] { onChangeCurrentLevel(); });
    bind(trial().topPlayer, [this] { onChangeTopPlayer(); });
    addEventHandler(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY, &UnionTrial::notifyBattleExit);
    // A challenge that the server refuses starts no battle: the automatic count it set must not outlive it.
    addEventHandler(UNION_EVENT.TRIAL_CHALLENGE_REFUSED, [] { setTrusteeship(0); });
    // Sent last, when the bindings and event handlers that react to the answer are in place.
    unionProxy().net().send33300();
}

void UnionTrial::finalize() {
    if (_countdown) _countdown->finalize();
    if (_model) _model->finalize();
    // The count lives outside this view, so it would otherwise still apply to battles after the
    // view is gone.
    setTrusteeship(0);
}

pf::WidgetPtr UnionTrial::getCloseBtn() {
    return child<pf::Widget>("frame/ButtonClose");
}

int UnionTrial::getShowLevel() const {
    // The cleared level comes from the server: the one after it may not fit an int.
    const std::int64_t next = std::int64_t{trial().currentLevel()} + 1;
    // With 50 levels, a cleared level of 0 shows 1, 49 shows 50, and 50 shows 50 again. The lower
    // bound is applied last, so the result is at least 1 even if the table gives no maximum.
    return static_cast<int>(std::max<std::int64_t>(1, std::min<std::int64_t>(UnionTrialVo::maxLevel(), next)));
}

bool UnionTrial::getShowLevelPassed() const {
    const auto& top = trial().topPlayer();
    // The record may belong to another member, ahead of this player: with 4 cleared, level 5 is
    // shown, and a record of 5 counts as passed while 4 does not.
    return top && top->level > 0 && top->level >= getShowLevel();
}

void UnionTrial::onChangeCurrentLevel() {
    const int level = getShowLevel();
    const auto* row = tables::find(&tables::GuildTrial::level, level);
    // A level without a table row leaves the previous content standing.
    if (!row) return;
    child<pf::Label>("frame/LabelLevel")->setText(fmt::format("第{}关", level));
    // The model is created once and then only loads another armature.
    if (!_model) _model = Common::ArmatureUI::addTo(*child("frame/modelArea"), {.position = {100, 0}});
    _model->loadFromArmatureName(row->model);
    showPassed();
    // Brown rather than white: the buff box is a parchment card, on which white would not read.
    _buffText->setText(fmt::format("所有伤害提高#R{}%#n，受到伤害减免#G{}%#n", row->buff_add, row->buff_minus),
                       BUFF_WIDTH, BUFF_SIZE, LCColor::BROWN);
    const auto holder = child("frame/buffBox/buffText");
    _buffText->setPosition(0, holder->height());
    // The cells hang in the reward rows as well as in this vector, so clearing the vector alone
    // would leave the old icons under the new ones.
    for (const auto& cell : _rewardCells) cell->removeFromParent();
    _rewardCells.clear();
    showRewards("frame/rewards/baseRow", row->base_drop);
    showRewards("frame/rewards/extraRow", row->extra_drop);
}

void UnionTrial::showRewards(const std::string& rowPath, int dropId) {
    const auto* drop = tables::find(&tables::DropTemplate::id, dropId);
    if (!drop) return;
    const auto row = child(rowPath);
    // At most three drops are shown, and further ones are left out. Their x positions are 49, 147
    // and 245.
    const int count = std::min<int>(CELLS_IN_A_ROW, static_cast<int>(drop->certain_drop.size()));
    for (int index = 0; index < count; ++index) {
        const auto& entry = drop->certain_drop[index];
        const auto cell = row->add<Util::UIItemIcon>();
        cell->setItemId(entry.template_id);
        cell->setCount(entry.count);
        cell->setHasTip(true);
        cell->setScale(0.8);
        cell->setPosition(CELL_STEP / 2 + index * CELL_STEP, row->height() / 2);
        _rewardCells.push_back(cell);
    }
}

void UnionTrial::showPassed() {
    const bool passed = getShowLevelPassed();
    child<pf::Label>("frame/buffBox/buffDesc")
        ->setText(passed ? "本关已被会中强者通关" : "首个通过的强者将为全会激活buff");
    child<pf::Image>("frame/buffBox/buffIcon")->setPicture(passed ? "shilianbuff.png" : "shilianbuff2.png");
}

// A record that comes or goes while the level stays changes whether the shown level is passed.
void UnionTrial::onChangeTopPlayer() {
    showPassed();
    const auto& top = trial().topPlayer();
    // A missing record and a record at level 0 are treated alike.
    const bool known = top && top->level > 0;
    child("frame/right/record/noRecord")->setVisible(!known);
    child("frame/right/record/topPanel")->setVisible(known);
    if (!known) return;
    child<pf::Label>("frame/right/record/topPanel/topName")->setText(top->name);
    child<pf::Label>("frame/right/record/topPanel/topLvl")->setText(fmt::format("Lv.{}", top->user_lvl));
    child<pf::Label>("frame/right/record/topPanel/topLevel")->setText(fmt::format("第{}关", top->level));
}

void UnionTrial::challenge() {
    // Tests the cleared level, not the shown one: with 50 levels, both 49 and 50 cleared show
    // level 50, but only the first still has a battle to fight.
    if (trial().currentLevel() >= UnionTrialVo::maxLevel()) {
        // No battle follows: automatic fighting must not carry over to the next one.
        setTrusteeship(0);
        return prompts().toast("你已全部通关");
    }
    unionProxy().net().send33301(getShowLevel());
}

void UnionTrial::setAutoFight(bool on) {
    _isAutoFight = on;
    if (Util::getCharacterVO().level() < AUTO_FIGHT_LV_LIMIT) {
        prompts().toast(fmt::format("主角 {} 级可连续挑战", AUTO_FIGHT_LV_LIMIT));
        // Takes back the flag set above and unticks the box, so the tick does not promise a loop
        // that the player's level does not allow.
        return stopAutomaticBattles();
    }
    if (_isAutoFight) return startCountdown();
    // Switching off only stops the countdown, so a battle already under way goes on; the cleared
    // flag keeps its end from starting another.
    if (_countdown) _countdown->stop();
}

void UnionTrial::stopAutomaticBattles() {
    _isAutoFight = false;
    child<pf::CheckBox>("frame/right/auto/CheckAuto")->setSelected(false);
    // Stopped but kept, because `startCountdown` resumes the same object.
    if (_countdown) _countdown->stop();
}

void UnionTrial::startCountdown() {
    // The timer is built on first use, and its callback serves every later round.
    if (_countdown) return _countdown->resume();
    _countdown = child("frame/right/countdown")->add<Util::UITimerTxt>(COUNTDOWN_SECONDS, makeHandle([this] {
                                                                           // The count is set before the challenge because
                                                                           // `challenge` clears it again when all levels are
                                                                           // done; in the reverse order a count of one would
                                                                           // remain with no battle to use it.
                                                                           setTrusteeship(1);
                                                                           challenge();
                                                                       }));
    _countdown->setPosition(child("frame/right/countdown")->size().center());
}

void UnionTrial::notifyBattleExit(bool won) {
    const BattleState state = worldStatus().inBattle();
    // An exit reported in any other battle state is ignored and changes neither the count nor the
    // loop.
    if (state != BattleState::STATE_RESULT && state != BattleState::STATE_END) return;
    setTrusteeship(0);
    if (!won) return stopAutomaticBattles();
    // The count was cleared above, and the countdown sets it to one again for the next battle.
    // After a win with the box unticked nothing more happens.
    if (_isAutoFight) startCountdown();
}

}  // namespace gm::Union
