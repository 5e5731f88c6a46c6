// The dialog over a stage's scene, read as the player reads it: the names of the cast stay in view.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "framework/view.h"
#include "model/guide/guide_routes.h"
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
        // A name that marks a place, with no figure to stand over.
        {"Story20001AfterFight1", {"the box on exp_bind3"}},
        // 艾斯 stands low at the right, under the plate, and 肖因 behind her.
        {"Story20610EnterWorld", {"the plate on npc_aisi"}},
        {"Story20610ExitWorld", {"the plate on npc_aisi"}},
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

/// The scenes in the real dialog, each line tapped on once it has settled.
class DialogOverScenes : public test::StoryTest {
public:
    explicit DialogOverScenes(const test::RuntimeOptions& options = {}) : StoryTest(options, false) {
        registerPlotScreens();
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

class DialogOverScenePictures : public test::GalleryWindow, public DialogOverScenes {
public:
    DialogOverScenePictures() : DialogOverScenes({.window = &window}) {}
};

// The first line of some scenes whose figures stood with their names under the box, a plate or a portrait, to look
// at.
TEST_F(DialogOverScenePictures, NamesUnderTheBoxStandOverTheHeads) {
    for (const char* name :
         {"Story20001EnterWorld", "Story20707EnterWorld", "Story29402EnterWorld", "Story20106EnterWorld"}) {
        SCOPED_TRACE(name);
        startScene(name);
        for (double seconds = 0; seconds < 60 && !BATTLE_NODE_PLOT_DIALOG.isOpen(); seconds += 0.1) step(0.1);
        step(0.5);
        EXPECT_TRUE(BATTLE_NODE_PLOT_DIALOG.isOpen());
        test::saveToGallery(std::string(name) + ".dialog");
    }
}

}  // namespace
}  // namespace gm
