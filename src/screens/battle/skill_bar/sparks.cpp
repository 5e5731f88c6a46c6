/*
 * Animates sprites with random offsets. The drag trail creates sparkles on demand, and each
 * removes itself when its action ends. The fury flight instead reuses a fixed set of flames and
 * one glow, which initialize() must have made before showEffect() runs. The glow's action also
 * keeps time for the whole flight: it waits for the slowest flame, calls the completion and clears
 * the running flag.
 */
#include "screens/battle/skill_bar/sparks.h"

#include "framework/timer/timer_manager.h"
#include "framework/util/math.h"
#include "model/core/text_format.h"
#include "platform/actions/actions.h"
#include "platform/nodes/sprite.h"

namespace gm::Fight {
namespace {

constexpr int SPARKLE_SPREAD = 40;
constexpr pf::Vec2 GLOW_OFFSET{15, 0};

pf::Vec2 randomOffset(int reach) {
    // Drawn in its own statement, because the order in which arguments are evaluated is not fixed.
    const int x = fw::random(-reach, reach);
    return pf::Vec2(x, fw::random(-reach, reach));
}

/// Flames count from 1.
double flightTime(int flame) {
    // Flame 1 takes 0.54 seconds and flame 20 takes 1.3, so they land one after another. The 8.0
    // keeps the division from being a whole-number one.
    return (5 + 8.0 * flame / FightFuryFlyManager::PIC_NUM) * 0.1;
}

}  // namespace

void FightDragManager::beginDrag(pf::Vec2 point) {
    const double now = fw::TimerManager::getInstance().runTime();
    // The same run time means the same frame, so further moves within it add nothing.
    if (std::exchange(_lastSpawnTime, now) == now) return;
    addSparkle(point, 0.8);
    addSparkle(point, 2);
}

void FightDragManager::addSparkle(pf::Vec2 point, double life) {
    // Drawing the reach first, then an offset within it, gathers the sparkles near the point.
    const int spread = fw::random(0, SPARKLE_SPREAD);
    const auto sparkle = add<pf::Sprite>(formatText("xingxing%d_%d.png", {fw::random(1, 2), fw::random(1, 4)}));
    sparkle->setPosition(point + randomOffset(spread));
    const auto drift =
        pf::spawn(pf::moveBy(life, randomOffset(SPARKLE_SPREAD)), pf::fadeOut(life), pf::scaleTo(life, 0));
    sparkle->runAction(pf::sequence(drift, pf::removeSelf()));
}

void FightFuryFlyManager::initialize() {
    for (int i = 0; i < PIC_NUM; ++i) {
        const auto& flame = _flames.emplace_back(add<pf::Sprite>("firestar.png"));
        flame->setScale(0.5);
        flame->setOpacity(fw::random(180, 255));
        flame->setVisible(false);
    }
    _glow = add<pf::Sprite>("loadingEffect.png");
    _glow->setAnchor(pf::anchor::Right);
    _glow->setScale(0.8);
    _glow->setVisible(false);
}

void FightFuryFlyManager::showEffect(pf::Vec2 beginPos, pf::Vec2 endPos, double glowTime, pf::Vec2 glowEndPos,
                                     const std::function<void()>& completion) {
    _running = true;
    for (int i = 1; i <= PIC_NUM; ++i) {
        const auto& flame = _flames[i - 1];
        // The control point lies midway, shifted vertically at random, so the flames fan out. From
        // (0, 0) to (200, 100) it has x 100 and y between -50 and 250.
        const pf::Vec2 bend = (beginPos + endPos) * 0.5 + pf::Vec2(0, fw::random(-100, 200));
        flame->setPosition(beginPos);
        flame->setVisible(true);
        flame->runAction(pf::sequence(pf::bezierTo(flightTime(i), beginPos, bend, endPos), pf::hide()));
    }
    _glow->setPosition(endPos + GLOW_OFFSET);
    // The flag falls before the second completion, so that call already sees isRunAction() as
    // false.
    _glow->runAction(pf::sequence(pf::delay(flightTime(PIC_NUM)), pf::show(), pf::call(completion),
                                  pf::moveTo(glowTime, glowEndPos + GLOW_OFFSET), pf::hide(),
                                  pf::call([this] { _running = false; }), pf::call(completion)));
}

}  // namespace gm::Fight
