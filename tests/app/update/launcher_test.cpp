// The update behind its screen: the screen is made only once a frame could show it.
#include "app/update/launcher.h"

#include <gtest/gtest.h>

#include "support/runtime_test.h"

namespace gm {
namespace {

struct LauncherTest : test::RuntimeTest {};

TEST_F(LauncherTest, TheScreenComesOnlyWhenTheFirstPollDoesNotFinishAndThenTellsTheFault) {
    // Nothing listens on the first port: the check fails, but only once the transfer has been tried.
    Launcher launcher("http://127.0.0.1:1/");
    step();
    EXPECT_FALSE(showsText("正在检查更新")) << "no screen before a frame could show it";

    for (int frame = 0; frame < 100 && !showsText("网络环境不好"); ++frame) {
        EXPECT_FALSE(launcher.poll());
        step();
    }
    EXPECT_TRUE(showsText("网络环境不好，请查看网络"));
}

// The update screen can fetch again what damages the rest, so it comes up on the pack's own theme and layouts whatever
// the writable folder holds.
TEST_F(LauncherTest, TheScreenComesUpOnThePacksOwnThemeAndLayoutsWhateverTheWritableFolderHolds) {
    writeFile("res/theme.json", R"({"colors": "none"})");
    writeFile("res/ui/update_screen.json", R"({"root": "panel"})");
    Launcher launcher("http://127.0.0.1:1/");
    for (int frame = 0; frame < 100 && !showsText("网络环境不好"); ++frame) {
        EXPECT_FALSE(launcher.poll());
        step();
    }
    EXPECT_TRUE(showsText("网络环境不好，请查看网络"));
    EXPECT_TRUE(showsText("重试"));
    EXPECT_TRUE(runtime().files().readWritten("res/theme.json"))
        << "the game's own layouts set it aside when they meet it";
}

}  // namespace
}  // namespace gm
