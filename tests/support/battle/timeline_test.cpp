/*
 * Plays single timelines on real roles, without a fight manager running a battle. A play consists
 * of a handle, an attacker and targets whose results are fixed beforehand; starting it hands the
 * tree to the handle, and stepping goes on until the end callback has counted up. The fixture
 * keeps all units of the current play in one list, so that they can be taken off the scene
 * together and checked for leftovers afterwards. Targets must be added before a script is played,
 * since its entry builds the tree from the handle.
 */
#include "support/battle/timeline_test.h"

#include "battle/rules/formation.h"
#include "model/core/loading_route.h"
#include "model/core/screen_registry.h"
#include "scene/overlay.h"
#include "scene/role/battle_roles.h"
#include "scene/scene_manager.h"
#include "ui/models/armature.h"

namespace test {
namespace {

using namespace gm::Fight::Config;

constexpr double FRAME = 1.0 / 30;

std::shared_ptr<gm::Role::RoleBase> roleInSlot(const std::string& modelId, int side, int row, int col) {
    return std::make_shared<gm::Role::RoleFightDemo>(modelId, *gm::Fight::slotPosition(STYLE_3_3, side, row, col));
}

}  // namespace

Puppet::Puppet(std::string modelId, int side, int row, int col)
    : FightUnitDemo(roleInSlot(modelId, side, row, col), side, STYLE_3_3),
      _modelId(std::move(modelId)),
      _slot{row, col} {}

double Puppet::beAttack(gm::FightData::FightHandle& handle) {
    ++hitsTaken;
    auto* result = handle.resultOf(this);
    // The first hit marks the result as used and applies it; later hits on the same result count
    // in hitsTaken but return 0. A loss is negative, so -100 takes hp from 1000 to 900.
    if (std::exchange(result->hpHasBeenSet, true)) return 0;
    hp += result->lostHp;
    return result->lostHp;
}

pf::Node& Puppet::node() const {
    return *role()->ui();
}

gm::Plugin::Armature& Puppet::model() const {
    return *role()->plugArmature;
}

TimelineTest::TimelineTest(const RuntimeOptions& options) : UiTest(options) {
    gm::screens().add(gm::LOADING_VIEW, [](const gm::LoadingArgs&) {});
    auto& scene = gm::SceneManager::getInstance();
    scene.addBattleBackground(gm::Bgr::BgrManager::FALLBACK_MAP_ID);
    scene.setState(gm::SceneStatus::BATTLE);
    beginBattle();
    newPlay();
}

TimelineTest::~TimelineTest() {
    // Runs before the base fixture is torn down, so the units leave while the scene still exists.
    clearPlay();
}

void TimelineTest::clearPlay() {
    if (handle) {
        // Cleared before the interruption, so that breaking off a play can't count as its end.
        handle->endCb = nullptr;
        handle->interrupt();
    }
    for (const PuppetPtr& unit : _units) unit->finalize();
    _units.clear();
    targets.clear();
}

void TimelineTest::newPlay(int side, const std::string& modelId) {
    clearPlay();
    ends = 0;
    // The attacker has to stand before any target is added, because targets take the side opposite
    // to its own.
    attacker = addUnit(side, 2, 2, modelId);
    handle = gm::FightData::FightHandle::create();
    handle->fightUnit = attacker;
    handle->endCb = [this] { ++ends; };
}

TimelineTest::PuppetPtr TimelineTest::addUnit(int side, int row, int col, const std::string& modelId) {
    return _units.emplace_back(std::make_shared<Puppet>(modelId, side, row, col));
}

TimelineTest::PuppetPtr TimelineTest::addTarget(int row, int col) {
    const PuppetPtr target = targets.emplace_back(addUnit(-attacker->side(), row, col));
    handle->beAttackUnitList.push_back(target);
    // Results are found by the unit's address, which `targets` and `_units` keep alive during the
    // play.
    const auto result = handle->caculateList[target.get()] = std::make_shared<gm::FightVo::FightCaculateVo>();
    result->lostHp = -100;
    return target;
}

void TimelineTest::addTargets(int count) {
    // Four targets fill rows 1 to 3 of column 1 and then row 1 of column 2; nine fill the
    // formation.
    for (int index = 0; index < count; ++index) addTarget(index % 3 + 1, index / 3 + 1);
}

void TimelineTest::start(gm::ActionNode::NodePtr tree) {
    ends = 0;
    handle->effectNode = std::move(tree);
    handle->play();
}

double TimelineTest::finish(double limit) {
    double time = 0;
    // Takes each step as one FRAME, so the answer is a whole number of frames, and 0 if the end
    // came within start().
    for (; ends == 0 && time < limit; time += FRAME) step();
    EXPECT_GT(ends, 0) << "the timeline has not ended after " << limit << " seconds";
    return time;
}

double TimelineTest::play(gm::ActionNode::NodePtr tree) {
    start(std::move(tree));
    return finish();
}

double TimelineTest::playScript(const std::string& entryName) {
    const auto* page = gm::Script::ScriptBook::getInstance().find(entryName);
    if (!page) throw fw::Error("there is no script " + entryName);
    return play(page->entry(handle.get()));
}

void TimelineTest::expectCleanAttack() const {
    for (const PuppetPtr& target : targets) EXPECT_EQ(target->hitsTaken, 1);
    for (const PuppetPtr& unit : _units) {
        SCOPED_TRACE(unit == attacker ? "the attacker" : "another unit");
        // Leaves room for rounding in the moves; the values below must match exactly.
        EXPECT_NEAR(unit->node().position().distanceTo(unit->birthPos()), 0, 0.01);
        EXPECT_EQ(unit->model().opacity(), 255);
        EXPECT_EQ(unit->model().scale(), 1);
        EXPECT_EQ(unit->model().actionName(), "stand");
    }
}

pf::Node& TimelineTest::layer() const {
    return gm::overlayContainer();
}

}  // namespace test
