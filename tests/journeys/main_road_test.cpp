// The main road: town, chapter, stage, story, fight, cards, town.
#include "framework/cache_manager.h"
#include "framework/game/state.h"
#include "framework/view.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/constants.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "platform/widgets/label.h"
#include "practice_server/rules/progress.h"
#include "support/app/battle_journey.h"
#include "support/app/newcomer.h"
#include "support/gallery.h"
#include "support/ui/gain_watch.h"
#include "tables/t_exp_template_table.h"
#include "ui/icons/item_icon.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <functional>
#include <numeric>
#include <optional>
#include <set>

namespace gm {
namespace {

struct MainRoad : test::Journey {
    using test::Journey::Journey;

    static Dungeons::DungeonsDataProxy& dungeons() { return fw::getDataProxy<Dungeons::DungeonsDataProxy>(); }

    bool tapIfShown(std::string_view what) {
        const auto node = pilot::findOnScreen(what);
        if (node) pilot::tap(*node);
        return node != nullptr;
    }

    bool isAnnouncing() const {
        return isOpen("Levelup.LevelupDialogView") || isOpen("SystemOpenView") || isOpen("HeroNewCharacterSkillView") ||
               isOpen(NEW_SKILL_OPEN_VIEW.name);
    }

    /// One thing that a player who reads everything and fights automatically would do now.
    void playOn() {
        if (tapIfShown("guide_target") || test::followTheSlideLesson(*this)) {  // battle guides hold the battle
        } else if (BATTLE_NODE_PLOT_DIALOG.isOpen()) {
            tapIfShown("plot_touch");
        } else if (isOpen(BATTLE_RESULT_VIEW_NAME)) {
            pilot::tapAt({100, 100});
        } else if (TURN_REWARD_VIEW.isOpen()) {
            tapIfShown("aotuBtn") || tapIfShown("Button_ok");
        } else if (isAnnouncing()) {
            pilot::tapAt({100, 100});
        } else if (pilot::showsText("请选择主角技能")) {
            tapIfShown("btnauto");
        }
        if (!told) return step(0.5);
        for (int tick = 0; tick < 5; ++tick) {
            step(0.1);
            watch();
        }
    }

    /// The experience that the screens told of: the victories' awards, the cards won and the gains floated.
    struct ExperienceTold {
        std::vector<std::int64_t> victories;
        std::vector<std::int64_t> cards;
        std::vector<std::int64_t> gains;
        std::int64_t onVictory = -1;  ///< on the victory screen now, while it is open
        std::int64_t onCards = -1;
        std::string pictures;  ///< the name their pictures start with
        int ticksOpen = 0;     ///< of the screen shown now, which is drawn every half second
    };
    std::optional<ExperienceTold> told;  ///< watched while set
    std::set<pf::NodePtr> gainsSeen;

    /// The experience on the item icons shown under `node` that `counts` takes.
    static std::int64_t experienceOn(const pf::Node& node, const std::function<bool(const pf::Node&)>& counts) {
        const auto* icon = dynamic_cast<const Util::UIItemIcon*>(&node);
        if (icon && icon->itemId() == RESOURCE::EXP && icon->isShown() && counts(node)) return icon->count();
        std::int64_t sum = 0;
        for (const auto& child : node.children()) sum += experienceOn(*child, counts);
        return sum;
    }

    static bool isWonCard(const pf::Node& icon) {
        const auto flag = icon.parent() ? icon.parent()->findDescendant("getflag") : nullptr;
        return flag && flag->isShown();
    }

    /// Adds what a screen showed once it has closed: its figures grow as its icons pop in and its cards turn.
    void tally(std::string_view viewName, std::int64_t& shown, std::vector<std::int64_t>& figures,
               const std::function<bool(const pf::Node&)>& counts) {
        const fw::View* view = findView(viewName);
        if (view) {
            const std::int64_t now = experienceOn(*view->getLayer(), counts);
            if (++told->ticksOpen % 5 == 0) test::saveToGallery(fmt::format("{}_{}", told->pictures, viewName));
            shown = std::max(shown, now);
        } else if (shown >= 0) {
            figures.push_back(shown);
            shown = -1;
            told->ticksOpen = 0;
        }
    }

    void watch() {
        if (told) {
            tally(BATTLE_RESULT_VIEW_NAME, told->onVictory, told->victories, [](const pf::Node&) { return true; });
            tally(TURN_REWARD_VIEW.name, told->onCards, told->cards, isWonCard);
        }
        for (const auto& notice : fw::currentState().getLayer(fw::Layer::Float)->children()) {
            const auto label = std::dynamic_pointer_cast<pf::Label>(notice->findDescendant("gain_label"));
            if (!label || !gainsSeen.insert(notice).second) continue;
            constexpr std::string_view EXPERIENCE_GAIN = "获得经验x";
            if (!told || !label->text().starts_with(EXPERIENCE_GAIN)) continue;
            told->gains.push_back(std::stoll(label->text().substr(EXPERIENCE_GAIN.size())));
            step(0.3);
            test::saveToGallery(fmt::format("{}_gain{}", told->pictures, told->gains.size()));
        }
    }

    /// Closes what announces a level or a feature, and waits until the gains that were held have risen.
    void settle() {
        for (double time = 0, quiet = 0; time < 60 && quiet < 4; time += 0.1) {
            if (isAnnouncing()) pilot::tapAt({100, 100});
            const std::size_t seen = gainsSeen.size();
            step(0.1);
            watch();
            quiet = gainsSeen.size() > seen ? 0 : quiet + 0.1;
        }
    }

    /// Since level 1.
    static std::int64_t experienceEarned() {
        const auto& player = fw::getDataProxy<Character::CharacterDataProxy>().getUserCharacterVO();
        std::int64_t earned = player.exp();
        for (int level = 2; level <= player.level(); ++level) {
            earned += tables::get(&tables::ExpTemplate::level, level).exp;
        }
        return earned;
    }

    void playUntil(std::string_view what, const std::function<bool()>& done) {
        for (int turn = 0; turn < 1200 && !done() && !isOpen(FIGHT_FAIL_VIEW_NAME); ++turn) playOn();
        await(what, done, 1);
    }

    void playStage() {
        await("the stage", [] { return worldStatus().inStory(); });
        playUntil("the town", [] { return !worldStatus().inStory(); });
    }

    void challenge(int stageId) { worldStatus().enterWorld(stageId); }

    /// From the chapter screen, by its stage and the popup's challenge button.
    void challengeByTaps(int stageId) {
        playUntil("the announcements to close", [this] { return !isAnnouncing(); });
        open(HUNTERS_HALL_VIEW.name);
        tap(fmt::format("level_{}/area", stageId));
        awaitView(HUNTERS_HALL_FIGHT_VIEW.name);
        tap("fightBtn");
    }
};

TEST_F(MainRoad, ANewcomerPlaysThePrologueAndTheFirstChapter) {
    signIn("newcomer");
    playStage();
    EXPECT_TRUE(dungeons().isLevelPassedWithUID(20001));
    for (const int stageId : {20101, 20102, 20103, 20106, 20107}) {
        challengeByTaps(stageId);
        playStage();
        EXPECT_TRUE(dungeons().isLevelPassedWithUID(stageId)) << stageId;
    }
    EXPECT_GT(Util::getCharacterLevel(), 3);
}

struct MainRoadInPictures : MainRoad {
    MainRoadInPictures() : MainRoad({.draws = true}) {}
};

// A stage's experience is what its victories and its cards say it is, and each of those figures floats in town, also
// across a level-up, the first one of a new role's first fight among them.
TEST_F(MainRoadInPictures, TheExperienceAStageGivesIsWhatItsScreensSayAndWhatFloats) {
    constexpr int FIRST_FIGHT = 20001;
    signIn("newcomer");
    for (const int stageId : {FIRST_FIGHT, 20101, 20102, 20103}) {
        if (stageId != FIRST_FIGHT) {
            challengeByTaps(stageId);
            settle();  // what came before, a task's reward among it
        }
        const std::int64_t before = experienceEarned();
        told.emplace(ExperienceTold{.pictures = fmt::format("MainRoad.experience_{}", stageId)});
        playStage();
        settle();
        const std::int64_t earned = experienceEarned() - before;
        const auto sum = [](const std::vector<std::int64_t>& figures) {
            return std::accumulate(figures.begin(), figures.end(), std::int64_t{0});
        };
        const std::string said =
            fmt::format("{}: victories {}, cards {}, gains {}", stageId, fmt::join(told->victories, " "),
                        fmt::join(told->cards, " "), fmt::join(told->gains, " "));
        EXPECT_GT(sum(told->victories), 0) << said;
        EXPECT_EQ(sum(told->victories) + sum(told->cards), earned) << said;
        EXPECT_EQ(sum(told->gains), earned) << said;
        told.reset();
    }
}

// The first arrival in town: the walking lesson's box over the middle and the player under it send the first fight's
// gains down to the left, where they rise clear of the chat strip's frame and its button.
TEST_F(MainRoad, TheFirstTownsGainsRiseClearOfTheChatStrip) {
    signIn("newcomer");
    playStage();
    std::set<std::string> gains;
    for (double time = 0; time < 12; time += 0.1) {
        if (isAnnouncing()) pilot::tapAt({100, 100});
        step(0.1);
        const auto strip = pilot::findOnScreen("chat_place");
        for (const auto& [words, plate] : test::shownGains()) {
            gains.insert(words);
            EXPECT_FALSE(strip && test::meet(plate, strip->worldBox())) << words << " at " << time;
        }
    }
    EXPECT_THAT(gains, testing::IsSupersetOf({"获得微型经验药水x4", "获得金币x10"}));
}

TEST_F(MainRoad, ALoserLeavesTheStage) {
    signIn("newcomer");
    tap("跳过剧情");
    playStage();
    for (const int stageId : {20101, 20102, 20103, 20106}) practice::passStage(test::serverSelf(*this), stageId, 3);
    challenge(20107);
    playUntil("the defeat", [&] { return isOpen(FIGHT_FAIL_VIEW_NAME); });
    step(2);
    tap("ButtonClose");
    step(3);
    EXPECT_FALSE(worldStatus().isBattleShown());
    tap("离开");
    tap("btn_ok");
    EXPECT_EQ(worldStatus().sceneStatus(), SceneStatus::MAP);
    EXPECT_FALSE(dungeons().isLevelPassedWithUID(20107));
}

TEST_F(MainRoad, AFugitiveStandsBeforeTheFoeUntilHeWalksOn) {
    signIn("demo");
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", -1);
    challenge(20103);
    playUntil("the choice", [] { return pilot::showsText("请选择主角技能"); });
    tap("escapeBtn");
    tap("btn_ok");
    awaitText("逃跑成功");
    step(5);
    EXPECT_FALSE(worldStatus().isBattleShown());
    EXPECT_TRUE(worldStatus().inStory());
    EXPECT_TRUE(pilot::findOnScreen("离开"));

    pilot::tapAt({1000, 200});  // the ground ahead
    await(
        "the fight again", [] { return worldStatus().isBattleShown(); }, 20);
}

TEST_F(MainRoad, ATrusteeshipRepeatsAStageWithoutATouch) {
    signIn("demo");
    const int entries = dungeons().challengeCount();
    worldStatus().trusteeship = 2;
    challenge(20103);
    awaitText("正在托管中", 30);
    await(
        "the town", [] { return !worldStatus().inStory(); }, 180);
    EXPECT_EQ(dungeons().challengeCount(), entries + 2);
    EXPECT_FALSE(isOpen(FIGHT_TRUSTEESHIP_TIPS_VIEW_NAME));
}

}  // namespace
}  // namespace gm
