// Pictures of the log-in screens, which open before any route exists and so are not in the screens' gallery.
#include "app/bootstrap.h"
#include "app/launch_config.h"
#include "pilot/driver/hand.h"
#include "protocol/p10.pb.h"
#include "support/gallery.h"
#include "support/model/recording_prompts.h"
#include "support/runtime_test.h"

namespace gm::Login {
namespace {

struct LoginGallery : test::GalleryWindow, test::RuntimeTest {
    LoginGallery() : RuntimeTest({.plainGame = false, .window = &window}) {
        writeFile(SERVER_LIST_FILE, R"([{"id": 1, "name": "星岚一区", "host": "10.0.0.21", "port": 70},
                                        {"id": 2, "name": "星岚二区", "host": "b", "port": 71, "state": 2},
                                        {"id": 3, "name": "星岚三区", "host": "c", "port": 72}])");
        Bootstrap::enterMain();
        runtime().install<Prompts, test::RecordingPrompts>();
        step(0.2);
    }
};

TEST_F(LoginGallery, SignInServersAndNewRole) {
    test::saveToGallery("login");
    tap("server");
    step(0.5);
    test::saveToGallery("login_servers");
    tap("星岚三区");
    step(0.5);

    tap("account");
    pilot::type("new");
    tap("进入游戏");
    step();
    push<p10::sc_10003>("role { id { high: 0 low: 0 } }");
    step(0.5);
    test::saveToGallery("login_new_role");
}

}  // namespace
}  // namespace gm::Login
