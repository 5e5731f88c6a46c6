/*
 * Switches a box picture and its glow between states: setState() first clears the running actions,
 * then sets visibility and picture, and starts motion for STATE_FULL alone.
 */
#include "ui/gauges/treasure_box.h"

#include "platform/actions/actions.h"
#include "ui/node_helpers.h"

namespace gm::Util {
namespace {

constexpr double GLOW_DEGREES_A_SECOND = 90;
constexpr double ROCK_DEGREES = 2;
constexpr double ROCK_TIME = 0.1;

const char* pictureOf(UITreasureBox::State state) {
    switch (state) {
        case UITreasureBox::STATE_UNOPEN:
        case UITreasureBox::STATE_FULL: return "heroroad_baoxiang2.png";
        case UITreasureBox::STATE_EMPTY: return "heroroad_baoxiang3.png";
        default: return "heroroad_baoxiang1.png";
    }
}

}  // namespace

void UITreasureBox::setState(State state) {
    // _state is empty until the first call, so that one always goes through; a repeat returns here
    // and doesn't restart the motion.
    if (state == _state) return;
    _state = state;
    // Both motions repeat for ever, so leaving STATE_FULL has to end them here.
    _box->stopAllActions();
    _glow->stopAllActions();
    Util::setShown(_box, state != STATE_HIDE);
    _glow->setVisible(state == STATE_FULL);
    if (state != STATE_HIDE) _box->setPicture(pictureOf(state));
    if (state != STATE_FULL) return;

    _glow->runAction(pf::repeatForever(pf::rotateBy(1, GLOW_DEGREES_A_SECOND)));
    _box->runAction(
        pf::repeatForever(pf::sequence(pf::rotateTo(ROCK_TIME, -ROCK_DEGREES), pf::rotateTo(ROCK_TIME, ROCK_DEGREES))));
}

}  // namespace gm::Util
