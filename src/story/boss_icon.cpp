/*
 * Picks one of four pictures from the icon's type and state and sets it anew after each change, so
 * the two setters may come in either order.
 */
#include "story/boss_icon.h"

namespace gm {

void WorldStoryBossIcon::initialize() {
    Image::initialize();
    showLook();
}

void WorldStoryBossIcon::setBossType(BOSS_TYPE type) {
    _type = type;
    showLook();
}

void WorldStoryBossIcon::setBossState(BOSS_STATE state) {
    _state = state;
    showLook();
}

void WorldStoryBossIcon::showLook() {
    const std::string kind = _type == BOSS_TYPE::BOSS ? "story_boss" : "story_monster";
    setPicture(kind + (_state == BOSS_STATE::DEAD ? "_dead.png" : ".png"));
}

}  // namespace gm
