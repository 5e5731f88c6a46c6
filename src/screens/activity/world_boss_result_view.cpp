/*
 * Shows the damage of a fight and pops its awards in one at a time before the player may close the
 * view. initialize starts the chain with showAward(1), at once after a loss or through the
 * effect's callback after a win; each icon's animation then calls showAward for the next one. When
 * the awards run out, showContinue makes the view close on a tap. A battle that starts preloading
 * closes it earlier, and `_endBattle` tells finalize which of the two happened. Gain tips are held
 * from initialize to finalize.
 */
#include "screens/activity/world_boss_result_view.h"

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "model/core/audio_manager.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/label.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"

namespace gm::Activity {
namespace {

constexpr int PER_ROW = 3;
constexpr double PITCH = 100;
constexpr double FIRST_ROW = 250;
constexpr double POP_SECONDS = 0.05;

Pack::GainTips& gainTips() {
    return fw::getDataProxy<Pack::PackDataProxy>().tips();
}

}  // namespace

WorldBossBattleResultView::WorldBossBattleResultView(const WorldBossResultArgs& args)
    : ResultView(std::string(WORLD_BOSS_BATTLE_RESULT_VIEW.name)), _damage(args.damage) {}

// Award 5 of 5 with middle 200 falls in row 1, column 1; the first row starts at 100, so the place
// is {200, 150}. Two awards start at 150 and stand at 150 and 250. Later rows keep the first row's
// left edge, so a short last row is not centred.
pf::Vec2 WorldBossBattleResultView::awardPlace(int k, int count, double middle) {
    const int row = (k - 1) / PER_ROW;
    const int column = (k - 1) % PER_ROW;
    const int inFirstRow = std::min(count, PER_ROW);
    const double left = middle - PITCH * (inFirstRow - 1) / 2;
    return {left + PITCH * column, FIRST_ROW - PITCH * row};
}

void WorldBossBattleResultView::initialize() {
    gainTips().holdGets(true);
    loadResultLayout("ui/new_worldboss_battle_result_view.json");
    child("PanelContent/PanelResult/ImageContinue")->setVisible(false);
    child<pf::Label>("PanelContent/PanelResult/PanelDemage/value")->setText(std::to_string(_damage));
    auto& fight = FightManager::getInstance();
    // A fight without data counts as lost, so it takes the quiet path.
    _won = fight.hasVo() && fight.vo().myWin();
    bind(fight.inBattle, &WorldBossBattleResultView::onBattleState);
    if (!_won) {
        Common::AudioManager::getInstance().pauseMusic();  // a lost fight is quiet, but not the town's music
        return showAward(1);
    }
    playJingle("effect_battle_win");
    const auto panel = child("PanelContent/PanelResult");
    constexpr double EFFECT_RATE = 0.9;
    constexpr double EFFECT_SECONDS = 0.7;
    Plugin::Effect::addTo(*panel, "50046", {455, 440})
        ->playOnce(makeHandle([this] { showAward(1); }), EFFECT_RATE, EFFECT_SECONDS);
}

pf::NodePtr WorldBossBattleResultView::getPopAnimationNode() {
    return child("PanelContent");
}

void WorldBossBattleResultView::showAward(int k) {
    auto& fight = FightManager::getInstance();
    // Without fight data the list is empty, and the view goes straight to showContinue.
    const auto& awards = fight.hasVo() ? fight.vo().awardItems : decltype(fight.vo().awardItems){};
    if (k > static_cast<int>(awards.size())) return showContinue();
    const auto panel = child("PanelContent/PanelResult");
    // The first call creates all the icons, unseen at scale 0, and later calls only animate.
    // `_icons` keeps the order of the awards, so award `k` is icon k - 1.
    if (_icons.empty()) {
        for (size_t i = 0; i < awards.size(); ++i) {
            auto icon = panel->add<Util::UIItemIcon>();
            icon->setItemId(static_cast<int>(awards[i].itemId.low));
            icon->setCount(awards[i].count);
            icon->setHasTip(true);
            icon->setScale(0);
            icon->setPosition(
                awardPlace(static_cast<int>(i) + 1, static_cast<int>(awards.size()), panel->size().width / 2));
            _icons.push_back(icon);
        }
    }
    // An icon swells and settles in 0.1 seconds before the next one starts, so six awards take
    // about 0.6 seconds.
    _icons[static_cast<size_t>(k - 1)]->runAction(pf::sequence(pf::scaleTo(POP_SECONDS, 1.5),
                                                               pf::scaleTo(POP_SECONDS, 1),
                                                               pf::call(makeHandle([this, k] { showAward(k + 1); }))));
}

// The closing tap is attached only here, so that a tap during the animation does not cut the
// awards short.
void WorldBossBattleResultView::showContinue() {
    child("PanelContent/PanelResult/ImageContinue")->setVisible(true);
    onTap(widget(), &WorldBossBattleResultView::closeView);
}

void WorldBossBattleResultView::onBattleState(BattleState state) {
    if (state != BattleState::STATE_PRELAOD) return;
    // Must be cleared before closing, because finalize reads it to decide how to end.
    _endBattle = false;
    closeView();
}

// The tips are released on both paths. When a new battle is preloading, the base class's ending is
// skipped and only the manager's hold on this view is dropped.
void WorldBossBattleResultView::finalize() {
    gainTips().holdGets(false);
    if (_endBattle) return ResultView::finalize();
    FightManager::getInstance().resultView.reset();
}

}  // namespace gm::Activity
