/*
 * Picks the parent node for battle figures and overlays; a program-wide flag, off until set,
 * decides the fallback layer when the caller names no parent.
 */
#include "scene/overlay.h"

#include "framework/game/state.h"
#include "scene/scene_manager.h"

namespace gm {

namespace {

struct FightDemo : fw::Singleton<FightDemo> {
    bool running = false;
};

}  // namespace

bool globalInFightDemo() {
    return FightDemo::getInstance().running;
}

void setGlobalInFightDemo(bool inDemo) {
    FightDemo::getInstance().running = inDemo;
}

pf::Node& overlayContainer(pf::Node* parent) {
    if (parent) return *parent;
    // Tested first, so a preview never asks for the battle's role layer.
    if (globalInFightDemo()) return *fw::currentState().getLayer(fw::Layer::Background);
    return *SceneManager::getInstance().battleRoleManager.layer();
}

}  // namespace gm
