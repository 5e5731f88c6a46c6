// The fixture of timelines and scripts: real roles on the battle layer, and units that count the hits they take.
#pragma once

#include "battle/rules/skill_use.h"
#include "battle/timeline/fight_handle.h"
#include "battle/timeline/script_book.h"
#include "battle/timeline/stand_in_units.h"
#include "support/ui/ui_test.h"

namespace gm::Plugin {
class Armature;
}

namespace test {

/// A unit in a slot of the 3*3 formation.
class Puppet : public gm::FightUnit::FightUnitDemo {
public:
    Puppet(std::string modelId, int side, int row, int col);

    std::string ownModelId() const override { return _modelId; }
    int portraitId() const override { return templateId; }
    std::optional<Slot> slot() const override { return _slot; }
    void beginSkill(gm::FightData::FightHandle& /*handle*/) override { ++skillsBegun; }
    double beAttack(gm::FightData::FightHandle& handle) override;
    void callFight() override { ++fightsCalled; }

    pf::Node& node() const;
    gm::Plugin::Armature& model() const;

    int templateId = 601001;
    int skillsBegun = 0;
    /// Calculating hits, whether or not they changed anything.
    int hitsTaken = 0;
    int fightsCalled = 0;
    double hp = 1000;

private:
    std::string _modelId;
    Slot _slot;
};

/// A battle is being fought. `handle` has an attacker in row 2, column 2 of the left side, and no targets yet.
class TimelineTest : public UiTest {
public:
    using PuppetPtr = std::shared_ptr<Puppet>;

    explicit TimelineTest(const RuntimeOptions& options = {});
    ~TimelineTest() override;

    /// Takes every unit off the scene, and starts over with a new handle and an attacker of that side.
    void newPlay(int side = gm::Fight::Config::SIDE_LEFT, const std::string& modelId = "811600");
    /// A unit that is not attacked; lend it to the play through `handle->mapUnitList`.
    PuppetPtr addUnit(int side, int row, int col, const std::string& modelId = "820000");
    /// An attacked unit, opposite the attacker, whose result is a loss of 100.
    PuppetPtr addTarget(int row = 2, int col = 1);
    /// Fills the opposite side column by column.
    void addTargets(int count);

    void start(gm::ActionNode::NodePtr tree);
    /// Steps until the end callback has run, and answers the seconds taken. Fails the test after `limit`.
    double finish(double limit = 30);
    double play(gm::ActionNode::NodePtr tree);
    /// Plays an entry of the script book, such as "skill820000".
    double playScript(const std::string& entryName);

    /// Each target met one calculating hit, and every unit is back in its slot, opaque, unscaled and standing.
    void expectCleanAttack() const;

    /// Where the roles and the overlays are.
    pf::Node& layer() const;

    gm::FightData::FightHandlePtr handle;
    PuppetPtr attacker;
    std::vector<PuppetPtr> targets;
    /// Calls of the handle's end callback.
    int ends = 0;

private:
    void clearPlay();

    std::vector<PuppetPtr> _units;
};

/// The same with real pixels, for `saveToGallery`.
class TimelineGalleryTest : public GalleryWindow, public TimelineTest {
public:
    TimelineGalleryTest() : TimelineTest({.window = &window}) {}
};

}  // namespace test
