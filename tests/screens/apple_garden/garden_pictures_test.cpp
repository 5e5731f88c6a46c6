// Pictures of the gardens that the veteran of the gallery does not have.
#include "model/apple_garden/apple_garden_routes.h"
#include "protocol/p24.pb.h"
#include "support/app/town_test.h"
#include "support/gallery.h"

namespace gm {
namespace {

// Sets up a town with the systems opened and a level 50 player, so that each test only has to open
// the garden and push its contents.
struct GardenPictures : test::TownGalleryTest {
    GardenPictures() {
        openAllSystems();
        player().level = 50;
    }
};

TEST_F(GardenPictures, AFreePlayersGarden) {
    APPLE_GARDEN_VIEW.open();
    // The shield lasts 3000 seconds. After the step of 2 it has 2998 left, which is 49 minutes and
    // 58 seconds, as checked below.
    push<p24::sc_24001>(R"(identity: 1 shield_time: 3000 can_capture_times: 6
        apple_info { lv: 2 exp: 30 up_exp: 200 apple_num: 0 create_num: 0 max_create: 5 leave_time: 420 })");
    // The two targets differ in identity, type, sex, quality and guild, so that one picture shows
    // more than one form of a row.
    push<p24::sc_24002>(R"(result: true
        targets { id { low: 5002 } identity: 1 type: 2 basic_info { lv: 48 career: 4 sex: 1 name: "果园守卫" quality: 2 estimate: 6000 } }
        targets { id { low: 5003 } identity: 2 type: 1 basic_info { lv: 52 career: 4 sex: 2 name: "云深处" quality: 5 estimate: 10713 guild_name: "星岚守望" guild_icon_id: 2 } })");
    step(2);
    EXPECT_TRUE(showsText("与玩家PK可抓捕TA成为你的“小苹果”。"));
    EXPECT_TRUE(showsText("保护时间：00:49:58"));
    // Saved after the texts are checked and the views have had time to settle, so the picture
    // shows a filled garden.
    test::saveToGallery("AppleGarden.MainView.free");
}

TEST_F(GardenPictures, AWorkersGardenAndHelpList) {
    APPLE_GARDEN_VIEW.open();
    // Identity 3 comes with a master, whose name on the screen shows that the worker's form of the
    // garden is drawn.
    push<p24::sc_24001>(R"(identity: 3 shield_time: 0 can_capture_times: 10
        master { id { low: 5001 } interact_cd: 120 sos_cd: 400 can_zb_times: 7
                 basic_info { lv: 60 career: 4 sex: 2 star: 3 name: "千山雪" quality: 4 } }
        apple_info { lv: 2 exp: 120 up_exp: 200 apple_num: 12 create_num: 2 max_create: 6 leave_time: 300 })");
    step(2);
    EXPECT_TRUE(showsText("千山雪"));
    test::saveToGallery("AppleGarden.MainView.worker");

    tap("求救");
    step(0.5);
    // The help list is filled by its own answer, pushed only after the tap has had time to open
    // the list.
    push<p24::sc_24007>(R"(result: true
        targets { id { low: 5002 } identity: 1 type: 1 basic_info { lv: 52 career: 4 sex: 1 name: "北境守望" quality: 3 estimate: 10235 } }
        targets { id { low: 5003 } identity: 1 type: 1 basic_info { lv: 56 career: 4 sex: 2 name: "云深处" quality: 5 estimate: 10713 } })");
    step(1.5);
    EXPECT_TRUE(showsText("北境守望"));
    test::saveToGallery("AppleGarden.SosView.rows");
}

}  // namespace
}  // namespace gm
