#include "framework/game/state.h"
#include "model/core/markup.h"
#include "pilot/driver/screen.h"
#include "platform/layout/layout.h"
#include "platform/widgets/button.h"
#include "support/ui/ui_test.h"
#include "ui/choices/tab_group.h"
#include "ui/dialogs/floating_text.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/dialogs/upgrade_tip.h"
#include "ui/popup_layers.h"
#include "ui/text/rich_text_field.h"

namespace gm::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notices : public test::UiTest {
protected:
    pf::Node& layer(fw::Layer which = fw::Layer::Float) { return *fw::currentState().getLayer(which); }
    /// A box on the popup layer that floats leave clear, as the guide's does: its centre at `centre`.
    pf::WidgetPtr keptBox(pf::Size size, pf::Vec2 centre) {
        const auto kept = layer(fw::Layer::Popup).add<pf::Widget>();
        kept->setSize(size);
        kept->setPosition(centre);
        kept->setTag(FloatingText::KEEP_CLEAR_TAG);
        return kept;
    }
    /// The labels of the gains still showing, oldest first.
    std::vector<pf::NodePtr> shownGainLabels() {
        std::vector<pf::NodePtr> labels;
        for (const auto& notice : layer().children()) {
            const auto label = notice->findDescendant("gain_label");
            if (label && notice->opacity() > 0) labels.push_back(label);
        }
        return labels;
    }
};

TEST_F(Notices, AToastHoldsThenRisesWithItsPlateAndGoes) {
    prompts().toast("");
    prompts().toastWithColor("");
    EXPECT_THAT(layer().children(), IsEmpty());
    prompts().toast("a<b 已加入");
    step(0.7);
    const auto label = pilot::findOnScreen("a<b 已加入");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->y(), 435.2, 0.01);
    EXPECT_EQ(label->scale(), 1);
    step(0.5);
    EXPECT_GT(label->y(), 470);
    EXPECT_NEAR(layer().children().front()->y(), label->y(), 0.01);
    step(0.3);
    EXPECT_THAT(layer().children(), IsEmpty());
}

TEST_F(Notices, FloatsThatStartTogetherTakeLanesBelowEachOther) {
    prompts().toast("出售成功");
    step(0.3);
    prompts().gainedItem(1, 600);
    step(0.3);
    const auto toast = pilot::findOnScreen("出售成功");
    const auto tip = pilot::findOnScreen("获得金币x600");
    ASSERT_TRUE(toast && tip);
    EXPECT_FALSE(toast->worldBox().intersects(tip->worldBox()));
    EXPECT_LT(tip->worldBox().top(), toast->worldBox().y);

    step(2);
    prompts().toast("再次");
    step(0.7);
    EXPECT_NEAR(pilot::findOnScreen("再次")->y(), 435.2, 0.01);
}

// Gains float one after another, 0.8 seconds apart, and a reward brings several: each stays readable while the one
// before it rises, and the lanes come back to the start once the floats have gone.
TEST_F(Notices, GainsThatFollowEachOtherNeverCoverOneAnother) {
    for (const int amount : {600, 700, 800}) {
        prompts().gainedItem(1, amount);
        for (int moment = 0; moment < 8; ++moment) {
            step(0.1);
            const std::vector<pf::NodePtr> labels = shownGainLabels();
            for (size_t one = 0; one < labels.size(); ++one) {
                for (size_t other = one + 1; other < labels.size(); ++other) {
                    const pf::Rect common = labels[one]->worldBox().intersection(labels[other]->worldBox());
                    EXPECT_TRUE(common.width <= 0 || common.height <= 0) << "at " << amount << ", moment " << moment;
                }
            }
        }
    }
    step(2);
    prompts().gainedItem(1, 900);
    step(0.3);
    EXPECT_NEAR(pilot::findOnScreen("获得金币x900")->parent()->y(), 435.2, 0.01);
}

// A guide's box or a ceremony's title over the start: the float takes the nearest lane whose way up leaves it clear.
TEST_F(Notices, FloatsLeaveWhatTheScreenKeepsInViewClear) {
    for (const double y : {404.0, 470.0, 520.0}) {
        const auto kept = layer(fw::Layer::Popup).add<pf::Label>("新功能开启", 26);
        kept->setPosition(568, y);
        kept->setTag(FloatingText::KEEP_CLEAR_TAG);
        prompts().toast("获得金币x600");
        step(0.3);
        const auto toast = pilot::findOnScreen("获得金币x600");
        ASSERT_TRUE(toast);
        for (int moment = 0; moment < 12 && toast->parent(); ++moment) {
            const pf::Rect common = toast->worldBox().intersection(kept->worldBox());
            EXPECT_TRUE(common.width <= 0 || common.height <= 0) << "the title at " << y << ", moment " << moment;
            step(0.1);
        }
        kept->removeFromParent();
        step(1);
    }
}

// Under a box kept in view across the screen's middle, the free lanes lie above and below it; a toast takes one where
// it stays on the screen while it still reads (pop, hold and half its rise), not one at the screen's top edge.
TEST_F(Notices, AToastRisesWithinTheScreenWhileItReads) {
    keptBox({1136, 428}, {568, 364});
    prompts().toast("购买成功，获得挑战次数1次");
    step(0.3);
    const auto toast = pilot::findOnScreen("购买成功，获得挑战次数1次");
    ASSERT_TRUE(toast);
    for (int moment = 0; moment < 8 && toast->parent(); ++moment) {  // up to 1.0 s of its 1.42
        for (const auto& shown : layer().children()) {               // the words and their plate
            EXPECT_LE(shown->worldBox().top(), pf::DESIGN_SIZE.height) << "moment " << moment;
        }
        step(0.1);
    }
}

// A gain's notice holds its icon at its left edge and its words reaching past its right: a box kept in view just right
// of the start, wherever it stands, is met neither by the icon nor by the words.
TEST_F(Notices, AGainsIconAndWordsStayInTheLaneTheyWereMeasuredFor) {
    for (double left = 568 + 80; left < 568 + 200; left += 4) {
        const auto kept = layer(fw::Layer::Popup).add<pf::Widget>();
        kept->setAnchor(pf::anchor::BottomLeft);
        kept->setSize({60, 140});
        kept->setPosition(left, 400);
        kept->setTag(FloatingText::KEEP_CLEAR_TAG);
        prompts().gainedItem(317001, 10);
        for (int moment = 0; moment < 14; ++moment) {
            step(0.1);
            for (const pf::NodePtr& label : shownGainLabels()) {
                for (const auto& part : label->parent()->children()) {
                    const pf::Rect common = part->worldBox().intersection(kept->worldBox());
                    EXPECT_TRUE(common.width <= 0 || common.height <= 0)
                        << "kept from " << left << ", moment " << moment;
                }
            }
        }
        kept->removeFromParent();
        step(1);
    }
}

// With the guide's box over the start, gains that follow each other take the lanes left above and below it, and then
// those beside it: each label stays clear of the box, of the labels still showing and of the screen's edges.
TEST_F(Notices, GainsBesideTheGuidesBoxNeverCoverOneAnother) {
    const auto kept = keptBox({520, 390}, {568, 345});
    const pf::Rect screen({}, pf::DESIGN_SIZE);
    for (const int item : {1, 317001, 1, 317002}) {
        prompts().gainedItem(item, 10);
        for (int moment = 0; moment < 8; ++moment) {
            step(0.1);
            const std::vector<pf::NodePtr> labels = shownGainLabels();
            for (size_t one = 0; one < labels.size(); ++one) {
                const pf::Rect box = labels[one]->worldBox();
                // The newest stands on the screen until it rises, and may fade out of sight above.
                if (one + 1 == labels.size() && moment < 7) {
                    EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.right(), box.top()}))
                        << "off the screen: " << item << ", moment " << moment;
                }
                const pf::Rect common = box.intersection(kept->worldBox());
                EXPECT_TRUE(common.width <= 0 || common.height <= 0)
                    << "over the box: " << item << ", moment " << moment;
                for (size_t other = one + 1; other < labels.size(); ++other) {
                    const pf::Rect both = box.intersection(labels[other]->worldBox());
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "stacked: " << item << ", moment " << moment;
                }
            }
        }
    }
}

// The guide's box opens a moment after a reward's gains and a toast have started, over them: within a look and a
// glide they stand clear of it, each toast's words on their plate, and stay clear until they have gone.
TEST_F(Notices, FloatsGlideOffWhatOpensOverThemAfterTheyStart) {
    prompts().toast("升级成功");
    prompts().gainedItem(1, 10);
    step(0.3);
    const auto box = keptBox({520, 200}, {568, 435});
    step(0.4);
    for (int moment = 0; moment < 8; ++moment) {
        const auto toast = pilot::findOnScreen("升级成功");
        const auto gain = pilot::findOnScreen("获得金币x10");
        ASSERT_TRUE(toast && gain) << "moment " << moment;
        for (const auto& part : {toast, gain->parent()->findDescendant("gain_plate")}) {
            const pf::Rect common = part->worldBox().intersection(box->worldBox());
            EXPECT_TRUE(common.width <= 0 || common.height <= 0) << part->name() << ", moment " << moment;
        }
        const auto plate = std::ranges::find_if(layer().children(), [&](const pf::NodePtr& node) {
            return node != toast && node->position() == toast->position();
        });
        EXPECT_NE(plate, layer().children().end()) << "the toast's plate went with it, moment " << moment;
        step(0.05);
    }
}

// Two gains that started in one frame look again in one tick when the guide's box opens over both: they glide to two
// places, not to the one that each found free.
TEST_F(Notices, FloatsThatGlideInOneTickGlideApart) {
    prompts().gainedItem(1, 10);
    prompts().gainedItem(317001, 10);
    step(0.3);
    const auto box = keptBox({520, 400}, {568, 500});
    step(0.4);
    for (int moment = 0; moment < 6; ++moment) {
        const std::vector<pf::NodePtr> labels = shownGainLabels();
        ASSERT_EQ(labels.size(), 2);
        const pf::Rect common = labels[0]->worldBox().intersection(labels[1]->worldBox());
        EXPECT_TRUE(common.width <= 0 || common.height <= 0) << "moment " << moment;
        step(0.1);
    }
}

// A screen's tab bar above the start, as the hero screen's: a toast and the gains that come with it rise clear of its
// tabs.
TEST_F(Notices, FloatsRiseClearOfATabBar) {
    const auto tabs = layer(fw::Layer::Popup).add<TabGroup>(TabGroup::Names{"属性", "升级", "进化", "技能"});
    tabs->setPosition(480, 522);
    prompts().toast("升级成功");
    prompts().gainedItem(1, 10);
    prompts().gainedItem(317001, 1);
    for (int moment = 0; moment < 15; ++moment) {
        step(0.1);
        for (const auto& shown : layer().children()) {
            if (shown->opacity() == 0) continue;
            const auto gain = shown->findDescendant("gain_label");
            const pf::Rect box = (gain ? gain : shown)->worldBox();
            for (const pf::WidgetPtr& tab : tabs->getBtnList()) {
                const pf::Rect common = box.intersection(tab->worldBox());
                EXPECT_TRUE(common.width <= 0 || common.height <= 0) << "moment " << moment;
            }
        }
    }
}

// A gain floats over item cells and parchment as often as over the map: its icon and words stand on a dark plate,
// which rises and fades with them.
TEST_F(Notices, AGainReadsOnADarkPlateThatHoldsItsIconAndWords) {
    prompts().gainedItem(1, 10);
    for (int moment = 0; moment < 13; ++moment) {
        step(0.1);
        const auto label = pilot::findOnScreen("获得金币x10");
        ASSERT_TRUE(label) << "moment " << moment;
        const auto plate = label->parent()->findDescendant("gain_plate");
        ASSERT_TRUE(plate);
        const pf::Rect under = plate->worldBox();
        for (const auto& part : label->parent()->children()) {
            if (part == plate) continue;
            EXPECT_TRUE(under.contains(part->worldBox().origin()) &&
                        under.contains({part->worldBox().right(), part->worldBox().top()}))
                << part->name() << ", moment " << moment;
        }
        EXPECT_EQ(plate->opacity(), label->opacity()) << "moment " << moment;
        EXPECT_LT(plate->zOrder(), label->zOrder());
    }
}

// A popup's title in a lane of the gains, as the gift's "获得礼包" stood in the mall when a bought gift opened it: the
// gains that come with it rise clear of the title, however many follow each other.
TEST_F(Notices, GainsRiseClearOfAPopupsTitle) {
    const auto popup = pf::loadLayout("ui/new_giftuse.json");
    layer(fw::Layer::Popup).addChild(popup);
    const auto title = pilot::findOnScreen("获得礼包");
    ASSERT_TRUE(title);
    popup->setY(popup->y() + 435.2 - title->worldBox().center().y);
    for (const int item : {1, 317001, 1}) {
        prompts().gainedItem(item, 10);
        for (int moment = 0; moment < 8; ++moment) {
            step(0.1);
            for (const pf::NodePtr& label : shownGainLabels()) {
                for (const auto& part : label->parent()->children()) {
                    const pf::Rect common = part->worldBox().intersection(title->worldBox());
                    EXPECT_TRUE(common.width <= 0 || common.height <= 0) << item << ", moment " << moment;
                }
            }
        }
    }
}

TEST_F(Notices, AToastShowsAngleBracketsInAName) {
    prompts().toast("<甲>和<乙>已加入");
    EXPECT_THAT(texts(), ElementsAre("<甲>和<乙>已加入"));
}

// The plate's measure counts the colour tags as letters; the words are centred by the width that they take.
TEST_F(Notices, AColouredToastIsCentredOnItsPlate) {
    prompts().toastWithColor("#G胜利#n归来，获得#Y金币#n");
    const auto piece = pilot::findOnScreen("胜利");
    ASSERT_TRUE(piece);
    const auto& field = dynamic_cast<const RichTextField&>(*piece->parent());
    EXPECT_NEAR(field.worldPosition().x + field.usedWidth() / 2, field.parent()->worldPosition().x, 0.5);
}

TEST_F(Notices, InABattleOnlyBareNodesFloatOnTheFloatLayer) {
    beginBattle();
    prompts().toastWithColor("#G胜利#n");
    prompts().gainedItem(1, 5);
    FloatingText::runNode(pf::make<pf::Label>("技能"));
    EXPECT_THAT(pilot::visibleTexts(getFightLayerByName(FIGHT_TOP_LAYER).get()), ElementsAre("胜利", "获得金币x5"));
    EXPECT_THAT(pilot::visibleTexts(&layer()), ElementsAre("技能"));
}

TEST_F(Notices, TheBusyLayerBlocksAtOnceDimsLaterAndOutlastsItsTimeout) {
    int taps = 0;
    const auto button = stage().add<pf::Label>("按钮");
    button->setPosition(100, 100);
    button->setOnTap([&] { ++taps; });
    std::string timeouts;
    prompts().showBusy({.onTimeout = [&] { timeouts += "a"; }});
    tap("按钮");
    step(3);
    prompts().showBusy({.onTimeout = [&] { timeouts += "b"; }});
    ASSERT_EQ(layer(fw::Layer::System).children().size(), 1);
    const auto overlay = layer(fw::Layer::System).children().front();
    step(0.1);
    EXPECT_THAT(overlay->children(), IsEmpty());
    step(5);
    EXPECT_GT(overlay->children().back()->rotation(), 0);
    EXPECT_EQ(timeouts, "");
    step(0.2);
    EXPECT_EQ(timeouts, "b");
    tap("按钮");
    prompts().closeBusy();
    tap("按钮");
    EXPECT_EQ(taps, 1);
}

TEST_F(Notices, AViewsBusyLayerGivesUpByItself) {
    FreezingView::openViewShowFreezing();
    step(3.9);
    EXPECT_TRUE(FreezingView::isShown());
    step(0.2);
    EXPECT_FALSE(FreezingView::isShown());
}

TEST_F(Notices, PowerChangesQueueAndShareOneTotal) {
    prompts().powerChange(900, 0);
    player().level = 2;
    prompts().powerChange(900, 5);
    player().level = 3;
    prompts().powerChange(1100, 100);
    prompts().powerChange(1070, -30);
    step(0.3);
    EXPECT_THAT(texts(), ElementsAre("1100"));
    step(0.8);
    EXPECT_THAT(texts(), ElementsAre("1070", "100", "-30"));
    EXPECT_EQ(pilot::findOnScreen("1070")->worldBox().origin(), pf::Vec2(568 + 5, 640 / 5 + 5 + 50));
    step(0.4);
    EXPECT_THAT(texts(), ElementsAre("1070", "-30"));
    step(0.3);
    EXPECT_THAT(layer().children(), IsEmpty());
}

// A win's level-up raises the power as its victory screen opens: the tip waits for the battle's end, and then shows on
// the float layer, the changes in turn.
TEST_F(Notices, PowerChangesInABattleWaitForItsEnd) {
    beginBattle();
    prompts().powerChange(1100, 100);
    prompts().powerChange(1200, 100);
    step(1.5);
    EXPECT_THAT(pilot::visibleTexts(getFightLayerByName(FIGHT_TOP_LAYER).get()), IsEmpty());
    EXPECT_THAT(pilot::visibleTexts(&layer()), IsEmpty());
    endBattle();
    removeFightLayers();
    step(0.2);
    EXPECT_THAT(pilot::visibleTexts(&layer()), ElementsAre("1100"));
    step(0.2);
    EXPECT_THAT(pilot::visibleTexts(&layer()), ElementsAre("1200"));
    step(0.5);
    EXPECT_THAT(pilot::visibleTexts(&layer()), ElementsAre("1200", "100", "100"));
}

TEST_F(Notices, TheUpgradeTipRemovesItself) {
    const auto tip = stage().add<Util::UIUpgradeTip>("可升级");
    step(4.9);
    EXPECT_TRUE(tip->parent());
    step(0.2);
    EXPECT_FALSE(tip->parent());
}

}  // namespace
}  // namespace gm::Common
