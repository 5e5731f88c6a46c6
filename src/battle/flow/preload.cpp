#include "battle/flow/preload.h"

#include <set>

#include "battle/rules/battle_plays.h"
#include "battle/rules/battlefield.h"
#include "framework/util/math.h"
#include "platform/engine.h"
#include "platform/nodes/tree_pictures.h"
#include "platform/render/pictures.h"
#include "platform/render/pictures_ahead.h"
#include "platform/window/window.h"
#include "protocol/p13.pb.h"
#include "scene/scene_manager.h"
#include "ui/models/effect.h"

namespace gm::FightPlugin {

using Plugin::Armature;

namespace {

constexpr double INTERVAL = 0.01;
constexpr std::size_t AFTERIMAGES = 12;
constexpr double ALMOST_DONE = 99;
/// The frames that the loading screen stays up at most for the battle's map to be decoded and written ahead.
constexpr int MOST_FRAMES_FOR_THE_MAP = 30;
/// The sheet of the HUD, which a battle's first frame shows whatever the battle.
constexpr std::string_view HUD_SHEET = "ui/battle.plist";

double shareOf(double total, std::size_t count) {
    return count == 0 ? 0 : total / static_cast<double>(count);
}

void append(std::vector<std::string>& list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The HUD's sheet, decoded on a worker behind the loading screen so that the battle's first frame only places it;
/// null where nothing is drawn.
std::shared_ptr<pf::PicturesMadeAhead> makeTheHudAhead() {
    pf::Engine& engine = pf::Engine::current();
    if (!engine.window() || !engine.pictures().loadSheet(HUD_SHEET)) return nullptr;
    const auto frames = engine.pictures().frameNames(HUD_SHEET);
    if (frames.empty()) return nullptr;
    return std::make_shared<pf::PicturesMadeAhead>(std::vector{engine.pictures().get(frames.front())});
}

std::shared_ptr<Armature> loadModel(const std::string& modelId, std::string_view action) {
    auto model = Armature::create();
    model->setName(modelId);
    model->playAction(action);
    return model;
}

}  // namespace

Preload::Preload(Battlefield& field, std::function<void()> endCb) : _field(field), _endCb(std::move(endCb)) {
    field.vo().setPreloadPercent(5);
    const auto setUp = field.vo().msg;
    const auto count = static_cast<std::size_t>(setUp->unit_list_size());
    const auto createUnit = [this, setUp, count](std::size_t i) {
        _field.plugUnitList().createUnit(setUp->unit_list(static_cast<int>(i)));
        addPercent(shareOf(20, count));
    };
    runStep(count, createUnit, &Preload::collectResources);
}

void Preload::finalize() {
    endScope();
    releaseLoaded();
}

void Preload::runStep(std::size_t count, std::function<void(std::size_t)> each, void (Preload::*next)()) {
    const auto tick = [this, each = std::move(each), next](const fw::Tick& firing) {
        if (firing.left > 0) return each(static_cast<std::size_t>(firing.times - 1));
        releaseLoaded();
        (this->*next)();
    };
    every(INTERVAL, tick, static_cast<int>(count) + 1);
}

void Preload::addPercent(double amount) {
    auto& battle = _field.vo();
    battle.setPreloadPercent(std::min(battle.preloadPercent() + amount, ALMOST_DONE));
}

// All copies of a step are alive at once, so a name that is listed twice leaves two copies in the pool.
void Preload::releaseLoaded() {
    for (const auto& component : std::exchange(_loaded, {})) component->finalize(false);
}

// In the order of creation: a skill that several units share is collected for the first one made.
void Preload::collectResources() {
    std::set<int> met;
    for (const auto& unit : _field.allUnits()) {
        for (const auto& skill : unit->vo().skillList) {
            if (skill->isPassive || !met.insert(skill->id).second) continue;
            fw::guarded("battle preload", [&] {
                const auto needed =
                    ActionNode::resourcesOf(BattlePlays::getInstance().skillTree(unit->vo(), *skill, nullptr));
                append(_pathList.armature, needed.armature);
                append(_pathList.effect, needed.effect);
            });
        }
    }
    if (const auto player = _field.plugUnitList().findPlayerUnitOnce()) {
        append(_pathList.armature, std::vector(AFTERIMAGES, player->vo().templateId));
        loadModel(player->vo().templateId, Armature::ACT_ATTACK)->finalize(false);
    }
    addPercent(5);
    loadModels();
}

void Preload::loadModels() {
    const auto load = [this](std::size_t i) {
        _loaded.push_back(loadModel(_pathList.armature[i], Armature::ACT_STAND));
        addPercent(shareOf(10, _pathList.armature.size()));
    };
    runStep(_pathList.armature.size(), load, &Preload::loadEffects);
}

void Preload::loadEffects() {
    // The battle's first frame places the pictures of every unit, effect and panel: the page of the atlas that they
    // take is opened a frame or more before it, behind the loading screen, which has time to spare.
    pf::Engine::current().openAtlasPageAhead();
    const double increase = fw::round(shareOf(ALMOST_DONE - _field.vo().preloadPercent(), _pathList.effect.size()));
    const auto load = [this, increase](std::size_t i) {
        _loaded.push_back(Plugin::Effect::create(_pathList.effect[i]));
        addPercent(increase);
    };
    runStep(_pathList.effect.size(), load, &Preload::bringUpTheMap);
}

// The map's pictures are too large for the atlas: decoded on a worker and written to their textures a band a frame,
// behind the loading screen, they leave the battle's first frame only to draw them. The HUD's sheet is decoded
// meanwhile.
void Preload::bringUpTheMap() {
    _hudAhead = makeTheHudAhead();
    const auto tick = [this](const fw::Tick& firing) {
        const auto& map = SceneManager::getInstance().battleBgrManager.layer();
        const bool mapReady = !map || pf::decodePicturesAhead(*map);
        pf::Window* window = pf::Engine::current().window();
        const bool hudReady = !_hudAhead || !window || _hudAhead->makeNext(window->gpu());
        if ((mapReady && hudReady) || firing.left == 0) finish();
    };
    _waitForTheMap = every(INTERVAL, tick, MOST_FRAMES_FOR_THE_MAP);
}

void Preload::finish() {
    _waitForTheMap.invalidate();
    _field.vo().setPreloadPercent(100);
    _field.plugUnitList().sort();
    _endCb();
}

}  // namespace gm::FightPlugin
