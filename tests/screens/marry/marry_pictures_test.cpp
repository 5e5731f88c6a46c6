// Pictures of the marriage screens that the veteran of the gallery cannot show.
#include "model/marry/marry_routes.h"
#include "protocol/p25.pb.h"
#include "support/app/town_test.h"
#include "support/gallery.h"

namespace gm {
namespace {

struct MarryPictures : test::TownGalleryTest {
    MarryPictures() { openAllSystems(); }
};

TEST_F(MarryPictures, APickerWithNoSingleWoman) {
    MARRY_INVITE_VIEW.open();
    push<p25::sc_25001>(R"(friend_list { friend_id { low: 81 } player_nick: "老友" user_level: 50 sex: 1 })");
    step(1);
    EXPECT_TRUE(showsText("暂无可求婚的女性好友！"));
    test::saveToGallery("Marry.InviteView.empty");
}

}  // namespace
}  // namespace gm
