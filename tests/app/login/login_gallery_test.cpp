// Pictures of the log-in screens, which open before any route exists and so are not in the screens' gallery.
#include "app/bootstrap.h"
#include "app/launch_config.h"
#include "framework/view.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p10.pb.h"
#include "support/gallery.h"
#include "support/model/recording_prompts.h"
#include "support/runtime_test.h"

namespace gm::Login {
namespace {

using testing::IsEmpty;

struct LoginGallery : test::GalleryWindow, test::RuntimeTest {
    LoginGallery() : RuntimeTest({.plainGame = false, .window = &window}) {
        writeFile(SERVER_LIST_FILE, R"([{"id": 1, "name": "星岚一区", "host": "10.0.0.21", "port": 70},
                                        {"id": 2, "name": "星岚二区", "host": "b", "port": 71, "state": 2},
                                        {"id": 3, "name": "星岚三区", "host": "c", "port": 72}])");
        Bootstrap::enterMain();
        runtime().install<Prompts, test::RecordingPrompts>();
        step(0.2);
    }

    /// Saves the picture, and finds no text or control of the view off the screen, cut off or overlapping.
    void saveAndAudit(const std::string& picture, std::string_view viewName) {
        step(0.5);
        test::saveToGallery(picture);
        const auto view = fw::getViewByName(viewName);
        ASSERT_TRUE(view) << viewName;
        EXPECT_THAT(pilot::auditLayout(view->getLayer().get()), IsEmpty()) << picture;
    }
};

TEST_F(LoginGallery, SignInServersAndNewRole) {
    saveAndAudit("login", "Login.LoginView");
    tap("server");
    saveAndAudit("login_servers", "Login.ServerListView");
    tap("星岚三区");
    step(0.5);

    tap("account");
    pilot::type("new");
    tap("进入游戏");
    step();
    push<p10::sc_10003>("role { id { high: 0 low: 0 } }");
    saveAndAudit("login_new_role", "Login.CreateRoleView");
}

}  // namespace
}  // namespace gm::Login
