// What a panel drew is freed once the player is back in the bare town, and a box that is up then only delays it.
#include <gmock/gmock.h>

#include "framework/view.h"
#include "model/core/prompts.h"
#include "model/email/email_routes.h"
#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

/// A picture that nothing in town shows, loaded as a panel loads its pictures.
constexpr auto PICTURE = "ui/clipmask.png";

struct TownPurge : test::TownTest {
    /// Opens and closes the mail, with the picture loaded meanwhile; the picture, which a purge lets go.
    std::weak_ptr<const pf::SpriteFrame> visitTheMail() {
        EMAIL_VIEW.open();
        step(0.5);
        const std::weak_ptr<const pf::SpriteFrame> picture = pf::Engine::current().pictures().get(PICTURE);
        EXPECT_FALSE(picture.expired());
        EMAIL_VIEW.close();
        step(0.5);
        return picture;
    }
};

TEST_F(TownPurge, ClosingAPanelFreesWhatNothingShowsOnceTheTownIsBare) {
    EXPECT_TRUE(visitTheMail().expired());
}

// A box counts as open, so no purge runs while it is up; it runs once the player has answered it.
TEST_F(TownPurge, ABoxThatIsUpWhenThePanelClosesDelaysThePurgeUntilItIsAnswered) {
    EMAIL_VIEW.open();
    step(0.5);
    prompts().ask("“碎银矿战”的战鼓已经敲响，是否前往参与？", [] {});
    step(0.5);
    const std::weak_ptr<const pf::SpriteFrame> picture = pf::Engine::current().pictures().get(PICTURE);
    EMAIL_VIEW.close();
    step(0.5);
    EXPECT_FALSE(picture.expired()) << "the box is up";
    answerBox(2);
    step(0.5);
    EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace gm
