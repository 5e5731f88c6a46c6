/*
 * Scatters particles over the canvas and, on each frame, moves them towards the point last
 * touched. Until the first touch there is no target and they stay still.
 */
#include "screens/battle_preview/fury_demo_view.h"

#include <cmath>

#include "framework/util/math.h"
#include "platform/nodes/sprite.h"
#include "platform/widgets/widget.h"

namespace gm::BattlePreview {

void FuryDemoView::initialize() {
    constexpr int PARTICLE_COUNT = 100;
    PreviewView::initialize();
    for (int made = 0; made < PARTICLE_COUNT; ++made) addParticle();
    _canvas->setOnTouch(makeHandle([this](const pf::Touch& touch) {
        if (touch.phase == pf::TouchPhase::Began) _target = touch.position;
    }));
    every(0, &FuryDemoView::moveParticles);
}

void FuryDemoView::addParticle() {
    const auto sprite = _canvas->add<pf::Sprite>("weather/firestar.png");
    sprite->setName("particle");
    sprite->setPosition({fw::random(200, 280), fw::random(200, 280)});
    sprite->setScale(fw::randomReal(0.5, 1));
    sprite->setOpacity(fw::random(180, 300));
    _particles.push_back({sprite, static_cast<double>(fw::random(15, 30))});
}

void FuryDemoView::moveParticles() {
    if (!_target) return;
    for (const Particle& particle : _particles) {
        const pf::Vec2 place = particle.sprite->position();
        const double distance = place.distanceTo(*_target);
        // Each axis advances by its share of the speed. With a gap of 100 by 75 the distance is
        // 125, so a speed of 25 moves 20 across and 15 up. An axis closer than the speed jumps to
        // the target, which prevents overshooting and also avoids dividing by a distance of 0.
        const auto advance = [&](double from, double to) {
            return std::abs(to - from) <= particle.speed ? to : from + (to - from) * particle.speed / distance;
        };
        particle.sprite->setPosition(advance(place.x, _target->x), advance(place.y, _target->y));
    }
}

}  // namespace gm::BattlePreview
