/*
 * Draws many icon widgets and moving interface pieces onto one 1136x640 page and saves the result
 * as gallery pictures; it holds no expectations of its own. The fixture puts the page on the Game
 * layer, and its helpers place icons on a grid and return them, so that a test can add one more
 * state to each. The scene is stepped before each save, so effects and movements are caught under
 * way.
 */
#include "framework/game/state.h"
#include "platform/layout/layout.h"
#include "support/gallery.h"
#include "support/model/model_test.h"
#include "ui/icons/award_preview.h"
#include "ui/icons/user_icon.h"
#include "ui/icons/user_skill_icon.h"
#include "ui/models/armature_ui.h"
#include "ui/motion/image_scroll.h"
#include "ui/motion/link_icon.h"
#include "ui/motion/text_effect.h"
#include "ui/motion/wait_layer.h"

namespace {

using namespace gm::Util;

// GalleryWindow stands first among the bases, so it is fully built before PlayerTest receives the
// address of window. The page is a member initialised before the constructor body runs, so
// addToLayer gets a finished node.
struct IconGallery : test::GalleryWindow, test::PlayerTest {
    IconGallery() : PlayerTest({.window = &window}) { fw::currentState().addToLayer(fw::Layer::Game, page); }

    template <class Icon, class... Args>
    std::shared_ptr<Icon> at(int column, int row, Args... arguments) {
        auto icon = page->add<Icon>(arguments...);
        // Rows run downwards: column 0, row 0 is at (90, 570), and column 8, row 4 at (1042, 82),
        // still inside the page.
        icon->setPosition(90 + 119 * column, 570 - 122 * row);
        return icon;
    }
    std::shared_ptr<UIItemIcon> item(int column, int itemId) {
        auto icon = at<UIItemIcon>(column, 0, true);
        // The id comes before anything the caller sets, because a count or enabled state written
        // to an icon without an item is lost when the id arrives.
        icon->setItemId(itemId);
        return icon;
    }
    std::shared_ptr<UIHeroIcon> hero(int column) {
        // The remainders spread the looks over the row: column 6 gives hero 601007 with quality 1,
        // star 2, style 2 and race 7.
        auto icon = at<UIHeroIcon>(column, 1, 601001 + column, true);
        icon->setQuality(column % 6 + 1);
        icon->setStar(column % 5 + 1);
        icon->setStyle(column % 4);
        icon->setRace(column % 7 + 1);
        icon->setShownName("英雄");
        return icon;
    }
    std::shared_ptr<UISkillIcon> skill(int column) {
        auto icon = at<UISkillIcon>(column, 3, true);
        // Only six pictures are used, so column 6 starts again at skill_100001 while its icon type
        // goes on to 7.
        icon->setIconId("skill_10000" + std::to_string(column % 6 + 1));
        icon->setIconType(column + 1);
        icon->setShownName("技能");
        return icon;
    }

    pf::WidgetPtr page = pf::buildElement("paper 1136x640");
};

TEST_F(IconGallery, Icons) {
    item(0, 1)->setCount(12000);
    const auto gear = item(1, 105002);
    gear->setLevel(20);
    gear->setCanLevelUp(true);
    item(2, 105002)->setStrength(7);
    item(3, 322020)->setNumberAndCost(3, 5, pf::colors::Red);
    item(4, 400060)->playEffectByQuality(5);
    item(5, 400004)->setDiscount(0.5);
    item(6, 490001)->setEnabled(false);
    item(7, 321003)->setSelect(true);
    item(8, 105002)->setEnableUpgrade(true);

    hero(0);
    hero(1)->setLevel(35);
    hero(2)->setOnFight(true);
    hero(3)->setTeamCheer(true);
    hero(4)->setGray(true);
    hero(5)->setLock(true);
    hero(6)->setRecommend(true);
    // These two skip hero(), so they appear without its quality, star, style, race and name.
    at<UIHeroIcon>(7, 1, 601002, true)->setIsContract(true);
    at<UIHeroIcon>(8, 1, 601003, true)->setEnableUpgrade(true);
    at<UIUserIcon>(0, 2, player().id, true);
    at<UIItemIcon>(1, 2, true)->setBind(true);

    skill(0)->setLevel(12);
    skill(1)->setSkillType("passive_skill");
    skill(2)->setCombineState(2);
    skill(3)->setEnableUpgrade(true);
    skill(4)->setIsCarry(true);
    skill(5)->setIconGray(true);
    skill(6)->setSelect(true);
    // Slots 1 to 6 fill columns 3 to 8 of row 2, to the right of the user icon and the bound item.
    // Slot 2 shows the upgrade state and slot 6 the grey one.
    for (int slot = 1; slot <= 6; ++slot) {
        const auto icon = at<UserSKillIcon>(slot + 2, 2, slot);
        icon->setIconId("skill_10000" + std::to_string(slot));
        icon->setLevel(slot);
        icon->setIconGray(slot == 6);
        icon->setEnableUpgrade(slot == 2);
    }
    step(0.5);
    test::saveToGallery("icons");
}

TEST_F(IconGallery, ModelsAndMovers) {
    gm::Common::ArmatureUI::addTo(*page, {.position = {120, 440}})->loadFromId();
    gm::Common::ArmatureUI::addTo(*page, {.position = {280, 440}})->loadFromArmatureName("600600");
    // Indexes up to 5 give a hero, such as 601003 for index 3; above that the result is null.
    const auto heroAt = [](int index) { return index <= 5 ? pf::make<UIHeroIcon>(601000 + index, true) : nullptr; };
    page->add<UILinkIcon>(pf::Vec2(20, 20), pf::Vec2(668, 296), heroAt, nullptr, 3);
    at<UIImageScroll>(8, 4);
    UITextEffect::play(*page, "50036_a", {.effectId = "50070_a", .position = pf::Vec2(640, 520)});
    gm::HeroRoad::SuperAwardPreview::show("宝箱奖励", {{1, 5000}, {2, 20}, {4, 1}, {322020, 3}, {400060, 1}},
                                          *at<pf::Node>(4, 4));
    step(0.5);
    test::saveToGallery("models_and_movers");
    // Shown only after the previous picture is saved, so the wait layer doesn't appear in it.
    UILoadling::show(true);
    step(0.3);
    test::saveToGallery("wait_layer");
}

}  // namespace
