/*
 * Plays the end of a won battle step by step: the title effect, then the drops one after another,
 * with the experience bar running beside them in most scenes, and at last the ways to close.
 * Callbacks drive it: onWinEffectEnd builds the icons and starts popIcon, which calls itself
 * through each animation and ends in lastStep and showBubble. _icons and _awards share their
 * indexes. initialize holds back the guides and the pack's gets, and finalize lets the guides go
 * on once the battle has ended.
 */
#include "screens/battle/results/battle_result_view.h"

#include <cmath>

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"
#include "framework/game/state.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/guide_pauses.h"
#include "model/core/team_links.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/loading_bar.h"
#include "screens/battle/stage_story.h"
#include "tables/t_exp_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"

namespace gm::Battle {

using namespace Fight::Config;

namespace {

constexpr size_t ICONS_IN_A_ROW = 5;
constexpr double ICON_PITCH = 100;
constexpr double FIRST_ROW_Y = 210;
constexpr double PERCENT_A_SECOND = 120;

struct TutorialBubble {
    int taskId;
    unsigned itemId;
    const char* text;
};
constexpr TutorialBubble BUBBLES[] = {{1, 302001, "经验药水：\n用于英雄升级！"},
                                      {18, 302999, "培养精华：\n可用于培养英雄能力！"},
                                      {27, 17, "暗影之沙：\n用于兑换高级装备！"}};

// Measures experience against the row of the next level, or of the highest level once that is
// reached: 250 against a row of 1000 gives 25, and more than the row asks for stays at 100. No
// row, or one without a positive amount, gives nothing, which also rules out a division by zero.
std::optional<double> percentOfLevel(int level, std::int64_t exp) {
    const int cap = fw::getDataProxy<Character::CharacterDataProxy>().getMaxLevel();
    const auto* row = tables::find(&tables::ExpTemplate::level, level < cap ? level + 1 : cap);
    if (!row || row->exp <= 0) return std::nullopt;
    return std::min(100.0, static_cast<double>(exp) * 100 / row->exp);
}

// Holds only for the team's leader, in the abyss at general difficulty, with its automatic fight
// switched on.
bool abyssGoesOnByItself() {
    auto& abyss = fw::getDataProxy<HeroRoadDataProxy>();
    return Fight::StageStory::isInDarkAbyss() && abyss.aotuFight() == 1 && teamLinks().isLeader() &&
           abyss.checkCurrDupType() == HeroRoadDataProxy::DIFFCULTY_TYPE::GENERAL;
}

}  // namespace

BattleResultView::BattleResultView(const FightData::FightSceneVo& battle, int stageId)
    : ResultView(std::string(BATTLE_RESULT_VIEW_NAME)),
      _awards(battle.awardItems),
      _sceneType(battle.sceneType),
      _taskId(battle.taskId),
      _stageId(stageId) {}

void BattleResultView::initialize() {
    guidePauses().enableAll(false);
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(true);
    loadResultLayout("ui/new_battle_result_view.json")->setTouchEnabled(true);
    _panel = child("PanelContent/PanelResult");
    _panel->child("ImageContinue")->setVisible(_awards.empty());
    _panel->child("PanelStar")->setVisible(_stageId == 0);
    child("PanelContent/Image_bg1")->setVisible(!_awards.empty());

    const auto title = _panel->child("title");
    title->setScale(0);
    title->runAction(pf::ease(pf::Ease::BackOut, pf::scaleTo(0.35, 1)));
    Plugin::Effect::addTo(*_panel, "50046", title->position())
        ->play(Plugin::Effect::PLAY_ONCE, makeHandle(&BattleResultView::onWinEffectEnd), 0.9, 0.7);
    playJingle("effect_battle_win");
    // These seconds count from the opening of the screen, whereas those in lastStep count from the
    // last icon.
    if (abyssGoesOnByItself()) after(AUTO_CLOSE_SECONDS, &BattleResultView::closeView);
}

void BattleResultView::finalize() {
    // The base class makes the same test, but its return would not stop the steps that follow it
    // here.
    if (getState()->isFinalized()) return;
    _bubble.reset();
    ResultView::finalize();
    guidePauses().enableAll(true);

    // In a story, the stage's end shows the cards.
    auto& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    if (!dungeons.cardFlip || worldStatus().inStory()) return;
    // The pack's gets, paused in initialize, go on from the callback handed to the card screen.
    dungeons.showTurnrewardView([] { fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(false); });
}

pf::NodePtr BattleResultView::getPopAnimationNode() {
    return child("PanelContent");
}

bool BattleResultView::isPvpWar() const {
    return _sceneType == SCENE_TYPE_APPLE || _sceneType == SCENE_TYPE_ARENA || _sceneType == SCENE_TYPE_RSYZ ||
           _sceneType == SCENE_TYPE_TEAM;
}

bool BattleResultView::needAutoClose() const {
    return _sceneType == SCENE_TYPE_TEAM || _sceneType == SCENE_TYPE_PVP || inGuildActivity();
}

void BattleResultView::onWinEffectEnd() {
    buildIcons();
    popIcon(0);
    if (!isPvpWar()) startExpBar();
}

// The experience bar.

void BattleResultView::startExpBar() {
    const auto& player = Util::getCharacterVO();
    const auto unit = FightManager::getInstance().ownPlayerUnit();
    // The old values come from the player's unit in the battle. Without one, the current values
    // stand on both sides, so nothing has risen and the bar stays still.
    const int oldLevel = unit ? unit->vo().oldLevel : player.level();
    const auto from = percentOfLevel(oldLevel, unit ? unit->vo().oldExp : player.exp());
    const auto to = percentOfLevel(player.level, player.exp);

    _panel->child("PanelExp")->setVisible(!_awards.empty());
    _exp = {oldLevel, from.value_or(0), player.level, to.value_or(0)};
    showExp();
    const bool rose = _exp.newLevel > _exp.level || _exp.newPercent > _exp.percent;
    if (from && to && rose) every(0, &BattleResultView::advanceExpBar);
}

// If elapsed is 0.05, a step adds 6. From level 10 at 80 percent to level 11 at 30 the bar goes
// 86, 92, 98, 104, then starts again as level 11 with 6, and stops at 36, the first value above
// 30. The stop test has to come before the rollover: at the final level with a target of 100, the
// bar would otherwise begin one more level.
void BattleResultView::advanceExpBar(const fw::Tick& tick) {
    if (_exp.level >= _exp.newLevel && _exp.percent > _exp.newPercent) return tick.stop();
    if (_exp.percent > 100) {
        _exp.percent = 0;
        ++_exp.level;
    }
    _exp.percent += std::floor(tick.elapsed * PERCENT_A_SECOND);
    showExp();
}

void BattleResultView::showExp() {
    _panel->child<pf::LoadingBar>("PanelExp/ImageBar/ProgressBar")->setPercent(_exp.percent);
    _panel->child<pf::Label>("PanelExp/LabelLv")->setText(formatText("LV.%d", {_exp.level}));
}

// The drops.

void BattleResultView::buildIcons() {
    const size_t inFirstRow = std::min(_awards.size(), ICONS_IN_A_ROW);
    // Centres the first row: on a panel 600 wide, three icons stand at 200, 300 and 400. The
    // second row uses the same columns, so index 6 is at the second column, 100 lower. The cast
    // comes before the subtraction because an unsigned 0 - 1 would wrap round when there are no
    // awards.
    const double firstX = (_panel->width() - (static_cast<double>(inFirstRow) - 1) * ICON_PITCH) / 2;
    for (size_t i = 0; i < _awards.size(); ++i) {
        const auto icon = _panel->add<Util::UIItemIcon>();
        icon->setItemId(static_cast<int>(_awards[i].itemId.low));
        icon->setCount(_awards[i].count);
        icon->setHasTip(true);
        icon->setPosition(firstX + static_cast<double>(i % ICONS_IN_A_ROW) * ICON_PITCH,
                          i < ICONS_IN_A_ROW ? FIRST_ROW_Y : FIRST_ROW_Y - ICON_PITCH);
        _icons.emplace_back(icon)->setScale(0);
    }
}

// Each icon takes a tenth of a second and starts the next when it is done. The index one past the
// end marks the finish, so without awards the first call goes straight to lastStep.
void BattleResultView::popIcon(size_t index) {
    if (index == _icons.size()) {
        lastStep();
        return showBubble();
    }
    const auto next = makeHandle([this, index] { popIcon(index + 1); });
    _icons[index]->runAction(pf::sequence(pf::scaleTo(0.05, 1.5), pf::scaleTo(0.05, 1), pf::call(next)));
}

void BattleResultView::lastStep() {
    _panel->child("ImageContinue")->setVisible(_awards.size() <= ICONS_IN_A_ROW);
    // During automatic runs the screen closes after a second and takes no tap. Otherwise the tap
    // is only connected here, so that an early one can't cut the drops short.
    if (FightManager::getInstance().trusteeship() > 0) {
        after(1, &BattleResultView::closeView);
        return;
    }
    onTap(widget(), &BattleResultView::closeView);
    if (needAutoClose()) after(AUTO_CLOSE_SECONDS, &BattleResultView::closeView);
}

void BattleResultView::showBubble() {
    for (const auto& bubble : BUBBLES) {
        for (size_t i = 0; i < _awards.size(); ++i) {
            // A bubble needs both its task and its item among the awards. One bubble object serves
            // them all, so a later match would move it and replace its text.
            if (bubble.taskId != _taskId || bubble.itemId != _awards[i].itemId.low) continue;
            if (!_bubble) _bubble.emplace(_panel);
            _bubble->interval = 15;
            _bubble->textColor = LCColor::ORANGE;
            _bubble->setMsg(bubble.text);
            _bubble->setPosition(_icons[i]->position() + pf::Vec2(3, 30));
        }
    }
}

}  // namespace gm::Battle
