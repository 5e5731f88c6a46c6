// The dialog over a stage's scene, read as the player reads it: the names of the cast stay in view.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/runtime.h"
#include "framework/view.h"
#include "model/guide/guide_routes.h"
#include "platform/io/file_system.h"
#include "platform/render/image_files.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/gallery.h"
#include "support/story/standing_cast.h"
#include "support/story/story_test.h"

namespace gm {

void registerPlotScreens();

namespace {

/// The names of that scene that the dialog's box or speaker's plate still lies on, where the figures stand too close
/// to the box's top or the plate for a name to find room.
std::set<std::string> underTheDialog(const std::string& name) {
    static const std::map<std::string, std::set<std::string>> hidden = {
        // The dragon at twice its size is taller than the screen, and the name keeps within it.
        {"Story20107AfterFight1", {"the box on long"}},
        // The stranger stands low, under the box, and 星岚 behind him.
        {"Story20710EnterWorld", {"the box on story_npc_shenmiren"}},
        // The lowest treant's head lies under the middle one's feet.
        {"Story20802EnterWorld", {"the box on story_npc_shuren3"}},
    };
    const auto found = hidden.find(name);
    return found == hidden.end() ? std::set<std::string>{} : found->second;
}

/// The names of `cast` that the open dialog's box or speaker's plate lies on.
void collectHiddenByTheDialog(const std::vector<test::Standing>& cast, std::set<std::string>& hidden) {
    const auto dialog = BATTLE_NODE_PLOT_DIALOG.find();
    std::vector<std::pair<std::string, pf::Rect>> parts{{"box", dialog->child("background/background")->worldBox()}};
    for (const char* plate : {"background/lnpcname", "background/rnpcname"}) {
        if (const auto node = dialog->child(plate); node->isShown()) parts.push_back({"plate", node->worldBox()});
    }

    for (const test::Standing& one : cast) {
        for (const auto& [what, box] : parts) {
            if (!one.name.isEmpty() && one.name.intersects(box)) hidden.insert("the " + what + " on " + one.key);
        }
    }
}

/// The boxes on the screen of the bands of `portrait`'s rows that it draws, each as wide as its pixels there that are
/// at least a quarter opaque: a portrait's picture leaves its frame's corners clear.
std::vector<pf::Rect> drawnBands(const pf::Image& portrait) {
    constexpr int BANDS = 10;
    const pf::Pixels picture = pf::readPng(fw::Runtime::current().files().require(portrait.picture()), 4096);
    const int rows = (picture.height + BANDS - 1) / BANDS;
    const double sx = portrait.width() / picture.width, sy = portrait.height() / picture.height;
    std::vector<pf::Rect> bands;
    for (int from = 0; from < picture.height; from += rows) {
        int left = picture.width, right = -1;
        for (int row = from; row < std::min(picture.height, from + rows); ++row) {
            for (int column = 0; column < picture.width; ++column) {
                if (picture.rgba[(std::size_t(row) * picture.width + column) * 4 + 3] < 64) continue;
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
        if (right < 0) continue;
        const int x = portrait.isFlippedX() ? picture.width - 1 - right : left;
        const int bottom = picture.height - std::min(picture.height, from + rows);
        bands.push_back(portrait.worldTransform().apply(pf::Rect(x * sx, bottom * sy, (right - left + 1) * sx,
                                                                 (std::min(picture.height, from + rows) - from) * sy)));
    }
    return bands;
}

/// What of the cast but the speaker himself his portrait draws over: a name, or more than a quarter of a figure.
void collectBehindThePortrait(const std::vector<test::Standing>& cast, std::set<std::string>& behind) {
    const auto dialog = BATTLE_NODE_PLOT_DIALOG.find();
    for (const std::string side : {"l", "r"}) {
        if (!dialog->child("background/" + side + "npcname")->isShown()) continue;
        const std::string speaker = dialog->child<pf::Label>("background/" + side + "npcname/name")->text();
        const auto bands = drawnBands(*dialog->child<pf::Image>(side + "npclayer/" + side + "npc"));
        for (const test::Standing& one : cast) {
            if (one.nickname == speaker) continue;
            double hidden = 0;
            for (const pf::Rect& band : bands) {
                const pf::Rect over = one.figure.intersection(band);
                if (!over.isEmpty()) hidden += over.width * over.height;
                if (!one.name.isEmpty() && one.name.intersects(band))
                    behind.insert(side + " portrait on the name of " + one.key);
            }
            if (hidden > one.figure.width * one.figure.height / 4) behind.insert(side + " portrait on " + one.key);
        }
    }
}

/// The names of the cast, the speaker's too, that a portrait hides in part: a name of which some words show.
void collectCutByThePortrait(const std::vector<test::Standing>& cast, std::set<std::string>& cut) {
    const auto dialog = BATTLE_NODE_PLOT_DIALOG.find();
    for (const std::string side : {"l", "r"}) {
        if (!dialog->child("background/" + side + "npcname")->isShown()) continue;
        const auto bands = drawnBands(*dialog->child<pf::Image>(side + "npclayer/" + side + "npc"));
        for (const test::Standing& one : cast) {
            double hidden = 0;
            for (const pf::Rect& band : bands) {
                const pf::Rect over = one.name.intersection(band);
                if (!over.isEmpty()) hidden += over.width * over.height;
            }
            const double whole = one.name.width * one.name.height;
            if (hidden > whole / 10 && hidden < whole * 0.9) cut.insert(side + " portrait cuts the name of " + one.key);
        }
    }
}

/// What the open dialog's box cuts off the cast, more than a tenth of a figure, and the names that leave the screen.
void collectCutByTheDialog(const std::vector<test::Standing>& cast, std::set<std::string>& cut) {
    const pf::Rect box = BATTLE_NODE_PLOT_DIALOG.find()->child("background/background")->worldBox();
    const pf::Rect screen({}, pf::DESIGN_SIZE);
    for (const test::Standing& one : cast) {
        const pf::Rect under = one.figure.intersection(box);
        if (!under.isEmpty() && under.width * under.height > one.figure.width * one.figure.height / 10)
            cut.insert("the box on " + one.key);
        if (!one.name.isEmpty() && screen.intersection(one.name).width < one.name.width)
            cut.insert("the name of " + one.key + " off the screen");
    }
}

/// The scenes whose scripts stand their cast clear of the dialog: the prologue's stage and the first four chapters',
/// the sea folk's and the forest tribes'.
bool standsClear(int stageId) {
    return stageId < 20700 || (stageId > 29300 && stageId < 29400);
}

/// The scenes in the real dialog, each line tapped on once it has settled.
class DialogOverScenes : public test::StoryTest {
public:
    explicit DialogOverScenes(const test::RuntimeOptions& options = {}) : StoryTest(options, false) {
        registerPlotScreens();
        // As long as the names the game draws for a new player, which a portrait may cut where a short one clears, and
        // a girl, whose portrait stands further in than the boy's.
        player().name = "优雅的菲丝";
        player().sex = 2;
    }

protected:
    /// Plays the scene to its end, showing `watch` the cast as each line has settled, before it is tapped on.
    template <class Watch>
    void readWatching(const std::string& name, Watch watch) {
        startScene(name);
        int frames = 0;
        for (double seconds = 0; seconds < 300 && playback().lock(); seconds += 0.1) {
            step(0.1);
            const auto* handle = playback().handle();
            if (!BATTLE_NODE_PLOT_DIALOG.isOpen() || !handle || ++frames < 5) continue;
            watch(test::standingCast({&handle->tempUnitList, &handle->mapUnitList}));
            tap("plot_touch");
            frames = 0;
        }
    }
};

// While a line is read, the dialog's box and the speaker's plate leave the cast's names in view: a name that they
// would hide stands aside or over its owner's head, but where the figures leave it no room (`underTheDialog`).
TEST_F(DialogOverScenes, TheBoxAndThePlateLeaveTheNamesInView) {
    for (const auto& [name, script] : WorldStoryEffect::getInstance().scenes()) {
        SCOPED_TRACE(name);
        std::set<std::string> hidden;
        readWatching(name, [&](const std::vector<test::Standing>& cast) { collectHiddenByTheDialog(cast, hidden); });
        EXPECT_THAT(test::without(hidden, underTheDialog(name)), testing::IsEmpty());
    }
}

// While a line is read, in the scenes whose casts stand clear (`standsClear`), the speaker's portrait leaves the rest
// of the cast in view and the box their feet: the scripts stand the cast between the sides of the portraits
// and up the field from the box, and a line is read from the side where the cast does not stand.
TEST_F(DialogOverScenes, ThePortraitAndTheBoxLeaveTheRestOfTheCastInView) {
    // In the second chapter the places are the script's own, whichever side a line is read from: its party stands at
    // the left, behind the player, and its foes at the right.
    const std::map<std::string, std::set<std::string>> left = {
        // The dragon grows to twice its size, larger than the screen.
        {"Story20107AfterFight1", {"the box on long"}},
        // The stranger is thrown down under the box.
        {"Story29302BeforeFight1", {"the box on story_npc_shenmiren"}},
        // The cult closes in from the right, one of them low before the box.
        {"Story29303BeforeFight1", {"r portrait on jiaotu3", "r portrait on jiaotu4", "the box on jiaotu2"}},
        {"Story29303AfterFight2",
         {"r portrait on jiaotu3", "r portrait on jiaotu4", "r portrait on story_npc_vovovi",
          "r portrait on the name of jiaotu4", "the box on jiaotu2"}},
        // ruz answers the priest, who stands at the right.
        {"Story29304EnterWorld", {"r portrait on jiaotu2", "r portrait on the name of jiaotu2"}},
        // The door stands low at the right, and 晓莉 tells of it from the left.
        {"Story29304AfterFight1",
         {"l portrait on story_npc_shenmiren", "l portrait on story_npc_vovovi",
          "l portrait on the name of story_npc_shenmiren", "the box on effect_door"}},
        // 格雷 stands at the right.
        {"Story29305AfterFight2",
         {"l portrait on player", "l portrait on story_npc_shenmiren", "l portrait on story_npc_vovovi",
          "l portrait on the name of story_npc_shenmiren"}},
        {"Story29310EnterWorld", {"r portrait on story_npc_gelei", "the box on story_npc_shuangyuzhe"}},
        // The freed villagers stand at the right, and the party at the left.
        {"Story29310AfterFight1",
         {"l portrait on story_npc_shenmiren", "l portrait on story_npc_shuangyuzhe", "l portrait on story_npc_vovovi",
          "l portrait on story_npc_xiaoli", "l portrait on the name of story_npc_xiaoli", "r portrait on effect_4",
          "r portrait on story_npc_17", "r portrait on story_npc_18"}},
    };
    for (const auto& [name, script] : WorldStoryEffect::getInstance().scenes()) {
        if (!standsClear(script.stageId)) continue;
        SCOPED_TRACE(name);
        std::set<std::string> hidden;
        readWatching(name, [&](const std::vector<test::Standing>& cast) {
            collectBehindThePortrait(cast, hidden);
            collectCutByTheDialog(cast, hidden);
        });
        // The third chapter's outline stands Ivy 80 below the player's feet.
        if (script.stageId / 100 == 203) hidden.erase("the box on npc_aiweijj");
        EXPECT_THAT(test::without(hidden, left.contains(name) ? left.at(name) : std::set<std::string>{}),
                    testing::IsEmpty());
    }
}

// A name that a portrait would hide shows whole or stays hidden, in the scenes whose casts stand clear: the cult
// leader's own name of the prologue no longer shows "教主" beside his portrait's hair.
TEST_F(DialogOverScenes, APortraitHidesNoNameInPart) {
    for (const auto& [name, script] : WorldStoryEffect::getInstance().scenes()) {
        if (!standsClear(script.stageId)) continue;
        SCOPED_TRACE(name);
        std::set<std::string> cut;
        readWatching(name, [&](const std::vector<test::Standing>& cast) { collectCutByThePortrait(cast, cut); });
        // The outline stands 晓莉 among the villagers, where every place near hers lies under a portrait in part.
        if (name == "Story29310AfterFight1") cut.erase("l portrait cuts the name of story_npc_xiaoli");
        EXPECT_THAT(cut, testing::IsEmpty());
    }
}

// While a line is read, a name that would lie under the box does not step over its owner's head onto the name of a
// werewolf standing above him, nor up against it to read as one ("狼人教徒狼人教徒"): the werewolves of 1-4, the beast
// king's retainers and 2-3's cultists stand clear.
TEST_F(DialogOverScenes, NoNameLandsOnAnothersWhileALineIsRead) {
    for (const char* name : {"Story20103AfterFight1", "Story20107BeforeFight1", "Story29303BeforeFight1",
                             "Story29303AfterFight2", "Story20305EnterWorld"}) {
        SCOPED_TRACE(name);
        std::set<std::string> overlaps;
        readWatching(name, [&](const std::vector<test::Standing>& cast) {
            for (const test::Standing& one : cast) {
                for (const test::Standing& other : cast) {
                    pf::Rect apart = one.name;
                    apart.x -= 4;
                    apart.width += 8;
                    const pf::Rect both = apart.intersection(other.name);
                    if (one.key < other.key && !one.name.isEmpty() && both.width > 0 && both.height > 2) {
                        overlaps.insert(one.key + " and " + other.key);
                    }
                }
            }
        });
        EXPECT_THAT(overlaps, testing::IsEmpty());
    }
}

// 1-6's dragon at twice its size fills the screen: the names keep to their owners rather than step far off it, where
// the stranger's read as the heroine's.
TEST_F(DialogOverScenes, ANameKeepsToItsOwnerBesideTheDragon) {
    std::set<std::string> astray;
    readWatching("Story20107AfterFight1", [&](const std::vector<test::Standing>& cast) {
        for (const test::Standing& one : cast) {
            const double middle = one.name.x + one.name.width / 2;
            if (!one.name.isEmpty() && !one.figure.isEmpty() && (middle < one.figure.x || middle > one.figure.right()))
                astray.insert(one.key);
        }
    });
    EXPECT_THAT(astray, testing::IsEmpty());
}

// A name that a portrait's figure would hide steps aside off it, as off the box: in these scenes every name then
// finds room (in all, for this heroine, 23 names of the cast lie under the speaker's portrait at some line, of 126
// before the scenes were read from their free sides).
TEST_F(DialogOverScenes, ANameStepsOffWhatAPortraitDraws) {
    for (const char* name : {"Story20301ExitWorld", "Story20410EnterWorld", "Story20807EnterWorld",
                             "Story29303BeforeFight1", "Story29410ExitWorld"}) {
        SCOPED_TRACE(name);
        std::set<std::string> behind;
        readWatching(name, [&](const std::vector<test::Standing>& cast) { collectBehindThePortrait(cast, behind); });
        std::erase_if(behind, [](const std::string& one) { return one.find(" on the name of ") == std::string::npos; });
        EXPECT_THAT(behind, testing::IsEmpty());
    }
}

class DialogOverScenePictures : public test::GalleryWindow, public DialogOverScenes {
public:
    DialogOverScenePictures() : DialogOverScenes({.window = &window}) {}
};

// The first line of some scenes whose figures stood with their names under the box, a plate or a portrait, to look
// at.
TEST_F(DialogOverScenePictures, NamesUnderTheBoxStandOverTheHeads) {
    for (const char* name : {"Story20001EnterWorld", "Story20707EnterWorld", "Story29402EnterWorld",
                             "Story20106EnterWorld", "Story29303BeforeFight1"}) {
        SCOPED_TRACE(name);
        startScene(name);
        for (double seconds = 0; seconds < 60 && !BATTLE_NODE_PLOT_DIALOG.isOpen(); seconds += 0.1) step(0.1);
        step(0.5);
        EXPECT_TRUE(BATTLE_NODE_PLOT_DIALOG.isOpen());
        test::saveToGallery(std::string(name) + ".dialog");
    }
}

// Every line of the scenes where players met a portrait over the cast, to look at.
TEST_F(DialogOverScenePictures, EveryLineOfTheScenesPlayersMetCrowded) {
    for (const char* name :
         {"Story20001EnterWorld", "Story20001AfterFight1", "Story20102EnterWorld", "Story20102AfterFight2",
          "Story20103EnterWorld", "Story20103AfterFight1", "Story20106EnterWorld", "Story20107BeforeFight1",
          "Story20107AfterFight1", "Story29302BeforeFight1", "Story29304EnterWorld", "Story20305EnterWorld",
          "Story20307ExitWorld"}) {
        int line = 0;
        readWatching(name, [&](const std::vector<test::Standing>&) {
            test::saveToGallery(std::string(name) + ".line" + std::to_string(++line));
        });
    }
}

}  // namespace
}  // namespace gm
