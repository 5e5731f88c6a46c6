/*
 * Follows the current boss unit and spreads its one health value over three stacked gauges. A new
 * boss first sets the starting health and the share of one bar, and only then is its health
 * watched, because the handler needs both. Each change walks the bars from bar 1 on, and a bar
 * that has run empty starts the next one through its arrival callback.
 */
#include "screens/battle/panels/boss_hp_view.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/fight_manager.h"
#include "ui/node_helpers.h"

namespace gm::Fight {

void FightBossHpView::initialize() {
    loadBattleLayout("ui/new_battle_boss_hp.json");
    for (int number = 1; number <= BAR_COUNT; ++number) {
        const Util::UIProgressBar::Conf conf{.fro = "bosshp" + std::to_string(number) + ".png",
                                             .dir = pf::LoadingBar::Direction::FromRight};
        _bars[number - 1] = Util::addCentred<Util::UIProgressBar>(*child("frame/hpBg"), conf);
        bar(number).setZOrder(10 - number);
    }
    bind(FightManager::getInstance().bossUnit, &FightBossHpView::onUpdateBossUnit);
}

void FightBossHpView::onUpdateBossUnit(const UnitPtr& boss) {
    // Drops the watch on the previous boss first, so that its health no longer moves these bars,
    // even when no new boss follows.
    _hpWatch.resetScope();
    widget()->setVisible(boss != nullptr);
    if (!boss) return;

    const auto& record = boss->vo();
    _startHp = record.maxHp;
    // At least 1: the server's health of a boss below 3 would make every bar's share a division by zero.
    _segment = std::max(1.0, std::floor(_startHp / BAR_COUNT));
    for (int number = 1; number <= BAR_COUNT; ++number) {
        // With a maximum of 300 a bar holds 100. At 150 health bar 1 gets -50, clamped to 0, bar 2
        // gets 50, and bar 3 gets 150, clamped to 100.
        bar(number).setValue(std::clamp(record.curHp() - (BAR_COUNT - number) * _segment, 0.0, _segment), _segment);
    }
    child<pf::Label>("frame/bossName")->setText(record.name);
    _hpWatch.bind(record.curHp, makeHandle(&FightBossHpView::onUpdateBossHp));
}

void FightBossHpView::onUpdateBossHp(double curHp) {
    widget()->setVisible(curHp != 0);
    if (curHp == 0) _hpWatch.resetScope();
    _lost = _startHp - curHp;
    drainBar(1);
}

// A loss of 150 out of 300 empties bar 1, and its arrival calls this for bar 2, which glides to 50
// percent under the label X2. _lost is read afresh at each bar, so a hit that lands meanwhile
// counts.
void FightBossHpView::drainBar(int number) {
    if (number > BAR_COUNT) return;
    if (_segment * number < _lost) {
        return glide(number, 0, makeHandle([this, number] { drainBar(number + 1); }));
    }
    glide(number, std::min(100.0, (_segment * number - _lost) * 100 / _segment), {});
    child<pf::Label>("frame/hpNum")->setText("X" + std::to_string(BAR_COUNT + 1 - number));
    // After healing, a later bar may be part empty or still hold the callback of an older chain;
    // the empty callback replaces it.
    for (int later = number + 1; later <= BAR_COUNT; ++later) {
        bar(later).setPercent(100);
        glide(later, 100, {});
    }
}

void FightBossHpView::glide(int number, double percent, std::function<void()> onArrival) {
    auto& gauge = bar(number);
    gauge.tweenCb = std::move(onArrival);
    gauge.setTweenPercent(percent);
    gauge.createTweenTimer();
}

}  // namespace gm::Fight
