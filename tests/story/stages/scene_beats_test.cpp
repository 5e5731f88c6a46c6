// Pins what some of the longer scenes tell and where they leave the player, and saves frames of them to look at.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "battle/timeline/fight_handle.h"
#include "crowded_scenes.h"
#include "model/core/character_vo.h"
#include "model/core/team_links.h"
#include "model/dungeons/dungeons_command.h"
#include "pilot/driver/screen.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "protocol/p16.pb.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "support/gallery.h"
#include "support/story/standing_cast.h"
#include "support/story/story_test.h"
#include "ui/models/armature.h"

namespace {

using namespace gm;
using testing::AllOf, testing::Contains, testing::HasSubstr, testing::Not;

/// The files of the skeletons that a role shows, its model and its effects.
void collectSkeletons(const pf::Node& node, std::vector<std::string>& files) {
    for (const auto& child : node.children()) {
        if (const auto* skeleton = dynamic_cast<const pf::Skeleton*>(child.get())) files.push_back(skeleton->file());
        collectSkeletons(*child, files);
    }
}

std::vector<std::string> skeletonsOf(const std::string& nickname) {
    std::vector<std::string> files;
    if (const auto label = pilot::findOnScreen(nickname)) collectSkeletons(*label->parent(), files);
    return files;
}

bool showsSkeleton(const pf::Node& node, const std::string& name) {
    std::vector<std::string> files;
    collectSkeletons(node, files);
    return std::ranges::any_of(files, [&](const std::string& file) { return file.find(name) != std::string::npos; });
}

/// The depths within their roles of the effects of that name that show on the layer.
void collectEffectDepths(const pf::Node& layer, const std::string& effectId, std::set<int>& depths) {
    for (const auto& role : layer.children()) {
        for (const auto& part : role->children()) {
            if (showsSkeleton(*part, effectId)) depths.insert(part->zOrder());
        }
    }
}

using test::Standing, test::standingCast, test::without;

class SceneBeats : public test::StoryTest {
public:
    using StoryTest::StoryTest;

protected:
    void start(const std::string& name) { startScene(name); }

    /// Plays the scene to its end, showing `watch` the cast on the screen after each tenth of a second.
    template <class Watch>
    void playWatching(const std::string& name, Watch watch) {
        start(name);
        for (double seconds = 0; seconds < 180 && playback().lock(); seconds += 0.1) {
            step(0.1);
            if (const auto* handle = playback().handle())
                watch(standingCast({&handle->tempUnitList, &handle->mapUnitList}));
        }
    }

    /// Plays the scene to its end, and answers what `collect` found in the cast as each plot opened, while the scene
    /// stands still.
    template <class Collect>
    std::set<std::string> coveredAtPlots(const std::string& name, Collect collect) {
        std::set<std::string> covered;
        plotsShown.clear();
        std::size_t plots = 0;
        playWatching(name, [&](const std::vector<Standing>& cast) {
            if (plotsShown.size() != std::exchange(plots, plotsShown.size())) collect(cast, covered);
        });
        return covered;
    }

    std::vector<std::string> effectsOf(const std::string& name, int sex) {
        player().sex = sex;
        return ActionNode::resourcesOf(WorldStoryEffect::getInstance().scenes().at(name).build()).effect;
    }
};

TEST_F(SceneBeats, PlotsComeInOrderAndThePlayerStaysWhereTheSceneLeftHim) {
    struct Case {
        std::string name;
        std::vector<int> plots;
        pf::Vec2 end;
    };
    const Case cases[] = {
        {"Story20701EnterWorld", {2070101, 2070102, 2070103}, {200, 200}},
        {"Story20703ExitWorld", {2070303, 2070304}, {1950, 200}},
        {"Story20704ExitWorld", {2070405, 2070406, 2070407, 2070408, 2070409}, {1050, 300}},
        {"Story20801AfterFight1", {2081007, 2081007, 2081007, 2081007}, {850, 280}},
        {"Story20807AfterFight1", {2080703, 2080704, 2080705}, {500, 200}},
        {"Story29302BeforeFight1", {2930201, 2930203, 2930204}, {-100, 300}},
        {"Story29305AfterFight2", {2930502, 2930503, 2930504}, {-200, 200}},
        {"Story29307EnterWorld", {2930701, 2930702}, {400, 200}},
        {"Story29410ExitWorld", {2941003, 2941004, 2941006, 2941007}, {1700, 220}},
    };
    for (const auto& [name, plots, end] : cases) {
        SCOPED_TRACE(name);
        plotsShown.clear();
        start(name);
        playToEnd();
        EXPECT_EQ(plotsShown, plots);
        EXPECT_NEAR(walker().x(), end.x, 1);
        EXPECT_NEAR(walker().y(), end.y, 1);
    }
}

// When the seven heroes of the dream stand together, none stands on the player or on his name.
TEST_F(SceneBeats, TheHeroesOfThePrologueStandClearOfThePlayer) {
    start("Story20001EnterWorld");
    for (double seconds = 0; seconds < 120 && !std::ranges::count(plotsShown, 2000105); seconds += 0.1) step(0.1);
    ASSERT_TRUE(std::ranges::count(plotsShown, 2000105));
    // A figure stands on its feet, 140 high and about 80 wide, 100 with what it holds; its name hangs below them.
    const auto figureAt = [](pf::Vec2 feet, double width) { return pf::Rect(feet.x - width / 2, feet.y, width, 140); };
    const pf::Rect own = figureAt(walker().ui()->toWorld({}), 80);
    const auto ownName = pilot::findOnScreen(player().name);
    ASSERT_TRUE(ownName);
    for (const char* hero : {"美杜莎", "波塞冬", "ruz", "艾薇姐姐", "莎加", "布仑", "伊噜娜"}) {
        const auto label = pilot::findOnScreen(hero);
        ASSERT_TRUE(label) << hero;
        EXPECT_FALSE(figureAt(label->parent()->toWorld({}), 100).intersects(ownName->worldBox())) << hero;
        EXPECT_FALSE(label->worldBox().intersects(own)) << hero;
    }
}

// The heroes of the dream stand in two rows, and each union skill grows its caster, who may leap: the casters stand in
// the front one, and everyone stays within the screen's top as the scene plays.
TEST_F(SceneBeats, TheHeroesOfThePrologueStayUnderTheScreensTop) {
    std::set<std::string> cut;
    playWatching("Story20001EnterWorld", [&](const std::vector<Standing>& cast) {
        for (const Standing& one : cast) {
            if (one.figure.top() > pf::DESIGN_SIZE.height) cut.insert(one.key);
        }
    });
    EXPECT_THAT(cut, testing::IsEmpty());
}

/// What a shown name of `cast` lies on: another figure or name.
void collectCoveredByNames(const std::vector<Standing>& cast, std::set<std::string>& covered) {
    for (const Standing& one : cast) {
        for (const Standing& other : cast) {
            if (&one == &other || one.name.isEmpty()) continue;
            if (one.name.intersects(other.figure)) covered.insert("the name of " + one.key + " on " + other.key);
            if (one.name.intersects(other.name))
                covered.insert("the name of " + one.key + " on the name of " + other.key);
        }
    }
}

void expectNamesClear(const std::vector<Standing>& cast, const std::string& when) {
    std::set<std::string> covered;
    collectCoveredByNames(cast, covered);
    EXPECT_THAT(covered, testing::IsEmpty()) << when;
}

/// Who of `cast` a shown bubble lies on: a figure, a name or another bubble; and a bubble that the screen's top cuts
/// over a figure that stands whole in it.
void collectCoveredByBubbles(const std::vector<Standing>& cast, std::set<std::string>& covered) {
    for (const Standing& one : cast) {
        if (!one.bubble.isEmpty() && one.bubble.top() > pf::DESIGN_SIZE.height &&
            one.figure.top() <= pf::DESIGN_SIZE.height)
            covered.insert(one.key + "'s bubble off the top");
        for (const Standing& other : cast) {
            if (&one == &other || one.bubble.isEmpty()) continue;
            for (const auto& [what, box] :
                 {std::pair("figure", other.figure), {"name", other.name}, {"bubble", other.bubble}}) {
                if (one.bubble.intersects(box))
                    covered.insert(one.key + "'s bubble on the " + what + " of " + other.key);
            }
        }
    }
}

// While a plot is read the scene stands still, and after the opening scene the stage's own figures stand waiting: no
// name then lies on another figure or name, but where the scene's own places leave it no room (`CROWDED`).
TEST_F(SceneBeats, NoNameOfAnySceneLiesOnAnotherFigure) {
    for (const auto& [name, script] : WorldStoryEffect::getInstance().scenes()) {
        SCOPED_TRACE(name);
        EXPECT_THAT(without(coveredAtPlots(name, collectCoveredByNames), test::crowdedScene(name)), testing::IsEmpty());
        if (name.ends_with("EnterWorld")) {
            step(0.5);
            expectNamesClear(standingCast({&units().allUnitList()}), "the stage's own figures");
        }
    }
}

// A speech bubble rises over its speaker's head and leaves the others in view, but where the scene's own places
// leave it no room (`CROWDED`).
TEST_F(SceneBeats, NoBubbleOfAnySceneLiesOnAnotherFigure) {
    for (const auto& [name, script] : WorldStoryEffect::getInstance().scenes()) {
        SCOPED_TRACE(name);
        std::set<std::string> covered;
        playWatching(name, [&](const std::vector<Standing>& cast) { collectCoveredByBubbles(cast, covered); });
        EXPECT_THAT(without(covered, test::crowdedScene(name)), testing::IsEmpty());
    }
}

/// Which figures of `cast` stand on one another: more than half of the smaller one's box lies in the other's. A group
/// stands close, partly one before another.
void collectFiguresOnOneAnother(const std::vector<Standing>& cast, std::set<std::string>& covered) {
    for (const Standing& one : cast) {
        for (const Standing& other : cast) {
            if (one.key >= other.key || one.figure.isEmpty() || other.figure.isEmpty()) continue;
            const pf::Rect both = one.figure.intersection(other.figure);
            const double smaller =
                std::min(one.figure.width * one.figure.height, other.figure.width * other.figure.height);
            if (!both.isEmpty() && both.width * both.height > smaller / 2) covered.insert(one.key + " on " + other.key);
        }
    }
}

// While a plot is read, no two figures stand on one another, but where the scene's own places put them so
// (`CROWDED`).
TEST_F(SceneBeats, NoFigureOfAnySceneStandsOnAnother) {
    for (const auto& [name, script] : WorldStoryEffect::getInstance().scenes()) {
        SCOPED_TRACE(name);
        EXPECT_THAT(without(coveredAtPlots(name, collectFiguresOnOneAnother), test::crowdedScene(name)),
                    testing::IsEmpty());
    }
}

/// Where the body of a creature's model is drawn on the screen, without the faint glow around it.
std::optional<pf::Rect> bodyOf(const pf::Skeleton& figure) {
    const auto& bones = figure.data()->bones;
    const auto body = std::ranges::find(bones, "body", &pf::Bone::name);
    if (body == bones.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(body - bones.begin());
    return figure.worldTransform().apply(figure.pose().at(index).transform.apply(body->inkBox));
}

// The beast king turns into a dragon that grows to twice its size, as tall as the screen, while a plot is read: at
// each plot it stands whole within the screen, its head under the top and its tail short of the right edge.
TEST_F(SceneBeats, TheBeastKingsDragonStandsWithinTheScreen) {
    int seen = 0;
    plotsShown.clear();
    std::size_t plots = 0;
    playWatching("Story20107AfterFight1", [&](const std::vector<Standing>&) {
        if (plotsShown.size() == std::exchange(plots, plotsShown.size())) return;
        const auto& dragons = playback().handle()->tempUnitList;
        const auto dragon = dragons.find("long");
        const Role::RoleBase* role = dragon == dragons.end() ? nullptr : dragon->second->role();
        if (!role || !role->plugArmature || !role->plugArmature->armature() || !role->visible()) return;
        const pf::Skeleton& figure = *role->plugArmature->armature();
        if (figure.opacity() == 0 || !figure.data()) return;
        const auto body = bodyOf(figure);
        ASSERT_TRUE(body);
        ++seen;
        EXPECT_TRUE(body->x >= 0 && body->y >= 0 && body->right() <= pf::DESIGN_SIZE.width &&
                    body->top() <= pf::DESIGN_SIZE.height)
            << "the dragon at " << body->x << "," << body->y << " " << body->width << "x" << body->height;
    });
    EXPECT_GT(seen, 0);
}

// In the dark abyss the other members follow the player two by two, far enough apart that no name lies on a head,
// standing and after a walk.
TEST_F(SceneBeats, TheAbyssPartyFollowsWithItsNamesInView) {
    teamLinks().companions = [] { return std::vector<Companion>{{"苍穹之翼", "800200"}, {"千山雪", "800000"}}; };
    start("Story20103EnterWorld");
    playback().stopStory();
    units().createTeamUnits();
    step(1);
    expectNamesClear(standingCast({&units().allUnitList()}), "standing");
    walker().move(walker().x() + 300, walker().y());
    step(3);
    expectNamesClear(standingCast({&units().allUnitList()}), "after a walk");
}

// The cursed stay cursed from their first step on the stage, in the flashback too.
TEST_F(SceneBeats, TheCursedCarryTheAuraFromTheirFirstAppearance) {
    start("Story20302EnterWorld");
    step(1);
    EXPECT_THAT(skeletonsOf("可可公主"), Contains(HasSubstr("141012_a")));
}

// Where a whole group answers, each of its members shows a bubble.
TEST_F(SceneBeats, EveryoneOfAGroupAnswers) {
    struct Case {
        std::string name;
        std::vector<std::string> answers;
        std::size_t speakers;
    };
    const Case cases[] = {{"Story20607EnterWorld", {"同意", "好"}, 5}, {"Story20610ExitWorld", {"！！"}, 3}};
    for (const auto& [name, answers, speakers] : cases) {
        SCOPED_TRACE(name);
        start(name);
        std::vector<std::size_t> most(answers.size());
        for (double seconds = 0; seconds < 60 && playback().lock(); seconds += 0.1) {
            step(0.1);
            const auto shown = texts();
            for (std::size_t i = 0; i < answers.size(); ++i) {
                most[i] = std::max<std::size_t>(most[i], std::ranges::count(shown, answers[i]));
            }
        }
        EXPECT_EQ(std::accumulate(most.begin(), most.end(), std::size_t{0}), speakers);
    }
}

// Where several vanish together, each white puff rises from a carrier numbered for the one that goes.
TEST_F(SceneBeats, TheVanishingPuffsRiseFromTheirNumberedCarriers) {
    struct Case {
        std::string name;
        std::set<std::string> carriers;
    };
    const Case cases[] = {
        {"Story20307ExitWorld", {"effect_baiwu1", "effect_baiwu2"}},
        {"Story20407EnterWorld", {"effect_baiwu1", "effect_baiwu2"}},
        {"Story20510ExitWorld", {"effect_baiwu1", "effect_baiwu2", "effect_baiwu3", "effect_baiwu4"}},
        {"Story29404ExitWorld", {"effect_baiwu1"}},
    };
    for (const auto& [name, carriers] : cases) {
        SCOPED_TRACE(name);
        const auto& script = WorldStoryEffect::getInstance().scenes().at(name);
        start(name);
        playback().stopStory();
        step(0.1);
        // Played as the playback plays it, on a handle whose temporary roles can be read.
        const auto handle = FightData::FightHandle::create();
        handle->isWorldStory = true;
        handle->mapUnitList = units().allUnitList();
        handle->parent = scene().storyRoleManager.layer();
        handle->effectNode = script.build();
        handle->play();
        std::set<std::string> seen;
        for (double seconds = 0; seconds < 120 && handle->isPlaying(); seconds += 0.1) {
            for (const auto& [key, role] : handle->tempUnitList) {
                if (key.starts_with("effect_baiwu")) seen.insert(key);
            }
            step(0.1);
        }
        EXPECT_FALSE(handle->isPlaying());
        EXPECT_EQ(seen, carriers);
        handle->interrupt();
    }
}

// An effect's own depth places it among the parts of the role that carries it, whose model is at 100.
TEST_F(SceneBeats, EffectsOnAnchorsLieAtTheirOwnDepths) {
    struct Case {
        std::string name, effect;
        std::set<int> depths;
    };
    const Case cases[] = {{"Story20804AfterFight1", "50045", {1, 101}},
                          {"Story20807AfterFight1", "10064_a", {101}},
                          {"Story29310AfterFight1", "15005_a", {0}}};
    player().sex = 1;
    for (const auto& [name, effect, depths] : cases) {
        SCOPED_TRACE(name);
        start(name);
        std::set<int> seen;
        for (double seconds = 0; seconds < 120 && playback().lock(); seconds += 0.05) {
            step(0.05);
            collectEffectDepths(*scene().storyRoleManager.layer(), effect, seen);
        }
        EXPECT_EQ(seen, depths);
    }
}

// In the dream the hero takes in the three groups of fragments one by one and grows as each lands: the second group's
// step lasts 0.5 seconds and the third's 0.6.
TEST_F(SceneBeats, TheDreamingHeroGrowsGroupByGroup) {
    start("Story20001EnterWorld");
    std::vector<double> grown;
    for (const double begin = clock.now(); clock.now() - begin < 60 && grown.size() < 3;) {
        step();
        if (walker().plugArmature->armature()->scaleX() >= 1.3 + 0.3 * static_cast<double>(grown.size()) - 0.001)
            grown.push_back(clock.now());
    }
    ASSERT_EQ(grown.size(), 3u);
    EXPECT_NEAR(grown[1] - grown[0], 0.5, 0.05);
    EXPECT_NEAR(grown[2] - grown[1], 0.6, 0.05);
}

TEST_F(SceneBeats, ThePlayersStrikeFollowsHisOrHerSex) {
    struct Case {
        std::string name, male, female;
    };
    const Case cases[] = {{"Story20810EnterWorld", "10000_a", "10000_b"},
                          {"Story20810AfterFight1", "15006_d", "15106_d"},
                          {"Story29310AfterFight1", "15005_c", "15103_a"}};
    for (const auto& [name, male, female] : cases) {
        EXPECT_THAT(effectsOf(name, 1), AllOf(Contains(male), Not(Contains(female))));
        EXPECT_THAT(effectsOf(name, 2), AllOf(Contains(female), Not(Contains(male))));
    }
}

TEST_F(SceneBeats, TheChargeAtTheTreeStartsItsFightUnlessSkipped) {
    fw::globalCommand<Dungeons::DungeonsCommand>();
    start("Story20810EnterWorld");
    step(3);
    playback().stopStory();
    step(0.2);
    EXPECT_TRUE(sent<p16::cs_16003>().empty());

    start("Story20810EnterWorld");
    playToEnd();
    step(0.2);
    EXPECT_EQ(sent<p16::cs_16003>().size(), 1u);
}

class ScenePictures : public test::GalleryWindow, public SceneBeats {
public:
    ScenePictures() : SceneBeats({.window = &window}) {}
};

TEST_F(ScenePictures, OneFrameOfEachChapter) {
    const std::pair<std::string, double> frames[] = {{"Story20001EnterWorld", 2.6}, {"Story29302BeforeFight1", 4},
                                                     {"Story29402EnterWorld", 2.5}, {"Story20710AfterFight1", 2.8},
                                                     {"Story20808EnterWorld", 4},   {"Story20302EnterWorld", 4.4}};
    for (const auto& [name, seconds] : frames) {
        start(name);
        step(seconds);
        test::saveToGallery(name);
    }
}

/// A name or a bubble of the scene's cast stands away from where its role kind puts it.
bool someoneSteppedAside(const FightData::FightHandle& handle) {
    for (const auto* units : {&handle.mapUnitList, &handle.tempUnitList}) {
        for (const auto& [key, actor] : *units) {
            const Role::RoleBase* role = actor->role();
            if (!role || role->hasFinal() || !role->visible()) continue;
            const auto& nick = role->plugNick;
            if (nick && nick->visible() && nick->ui()->position() != pf::Vec2(0, Role::RoleBase::NAME_BELOW))
                return true;
            const auto bubble = role->ui()->childByName("bubble");
            if (bubble && bubble->position() != pf::Vec2(0, 135) && bubble->scaleX() == 1) return true;
        }
    }
    return false;
}

// The first moment of some crowded scenes at which a name or a bubble steps aside, to look at.
TEST_F(ScenePictures, NamesAndBubblesStepAsideInACrowd) {
    for (const char* name :
         {"Story20707EnterWorld", "Story20504EnterWorld", "Story29303BeforeFight1", "Story20710AfterFight1",
          "Story29404ExitWorld", "Story20610EnterWorld", "Story20807AfterFight1"}) {
        SCOPED_TRACE(name);
        start(name);
        bool seen = false;
        for (double seconds = 0; seconds < 120 && playback().lock() && !seen; seconds += 0.1) {
            step(0.1);
            seen = playback().handle() && someoneSteppedAside(*playback().handle());
        }
        EXPECT_TRUE(seen);
        test::saveToGallery(std::string(name) + ".crowd");
    }
}

// Scenes whose figures stand off the places their scripts were written with, as each plot opens, to look at.
TEST_F(ScenePictures, FiguresMovedOffACrowdAtAPlot) {
    const std::pair<std::string, int> frames[] = {{"Story20704ExitWorld", 2070407},  {"Story20710AfterFight1", 2071005},
                                                  {"Story20802EnterWorld", 2080201}, {"Story29401EnterWorld", 2940101},
                                                  {"Story20601ExitWorld", 2060103},  {"Story29403EnterWorld", 2940301}};
    for (const auto& [name, plot] : frames) {
        SCOPED_TRACE(name);
        start(name);
        for (double seconds = 0; seconds < 120 && playback().lock() && !std::ranges::count(plotsShown, plot);
             seconds += 0.1) {
            step(0.1);
        }
        EXPECT_TRUE(std::ranges::count(plotsShown, plot));
        test::saveToGallery(name + ".plot");
    }
}

}  // namespace
