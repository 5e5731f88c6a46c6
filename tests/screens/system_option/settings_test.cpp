/*
 * Exercises the settings screen's tabs through the real widgets, and follows each change to where
 * it ends up: the mixer, the chat data or the cache's stored text. The fixture opens all systems
 * but not the screen, so each test opens it on the tab it needs and steps until it has settled.
 * Some values are stored only after a delay, so the steps between an action and its check are part
 * of the test.
 */
#include <functional>

#include "framework/cache_manager.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/audio_manager.h"
#include "model/system_option/reminders.h"
#include "model/system_option/system_option_routes.h"
#include "pilot/driver/hand.h"
#include "platform/audio/audio.h"
#include "platform/base/utf8.h"
#include "platform/nodes/text.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/slider.h"
#include "screens/system_option/system_option_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using testing::ElementsAre;

struct SettingsScreens : test::TownTest {
    SettingsScreens() { openAllSystems(); }

    // Valid only while the screen is open, since the result of the lookup is dereferenced.
    SystemOption::SystemOptionView& view() { return *SYSTEM_OPTION_VIEW.find<SystemOption::SystemOptionView>(); }
    template <class T>
    std::shared_ptr<T> widget(std::string_view path) {
        return view().getLayer()->findChild<T>(path);
    }
    // Gives the raw cached text, so expectations are strings: a volume of 0.57 reads "0.57".
    static std::optional<std::string> stored(std::string_view key) {
        return fw::CacheManager::getInstance().getNoIdData(key);
    }
    static pf::Audio& device() { return pf::Engine::current().service<pf::Audio>(); }
    /// Drags the slider's thumb to its left or right end.
    void dragTo(const pf::Slider& slider, double share) {
        // The drag must start on the thumb, whose place follows from the percentage: on a slider
        // 200 wide at 57 percent it is 114 in. The share is a fraction of the width and may lie
        // outside 0 to 1, so -0.2 ends 40 points left of that slider.
        const pf::Vec2 from = slider.toWorld({slider.width() * slider.percent() / 100, slider.height() / 2});
        pilot::drag(from, slider.toWorld({slider.width() * share, slider.height() / 2}), [this] { step(0.05); });
        step(0.1);
    }
};

TEST_F(SettingsScreens, OpensOnTheAskedTabAndKeepsEachPanelAcrossSwitches) {
    SYSTEM_OPTION_VIEW.open();
    step(0.5);
    EXPECT_EQ(view().currentTab(), 1);
    EXPECT_TRUE(showsText("音乐"));
    tap("更新公告");
    step(0.2);
    EXPECT_EQ(view().currentTab(), 2);
    EXPECT_TRUE(showsText("欢迎来到《星岚奇谭》"));
    EXPECT_TRUE(showsText("重要更新"));
    EXPECT_FALSE(showsText("音乐"));

    // The screen is still open here, so this also checks that a second open moves it to the asked
    // tab.
    SYSTEM_OPTION_VIEW.open({.tabIndex = SystemOptionArgs::NOTICE});
    step(0.5);
    EXPECT_EQ(view().currentTab(), 3);
    EXPECT_TRUE(showsText("世界BOSS"));
}

TEST_F(SettingsScreens, TheUpdateLogIndentsItsPointsUnderTheirSection) {
    SYSTEM_OPTION_VIEW.open({.tabIndex = SystemOptionArgs::LOG});
    step(0.5);
    const auto rows = widget<pf::ListView>("bg/content/fg/cotent_list_view")->items();
    ASSERT_GE(rows.size(), 3u);
    // The title, a section and the section's first point: rows 630, 630 and 610 wide, texts 10, 10 and 30 in.
    const std::pair<double, double> expected[] = {{630, 10}, {630, 10}, {610, 30}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(rows[i]->width(), expected[i].first) << "row " << i;
        EXPECT_EQ(rows[i]->children().at(0)->x(), expected[i].second) << "row " << i;
    }
}

TEST_F(SettingsScreens, MusicDraggedToNothingSilencesTheMixerAndIsStoredASecondLater) {
    Common::AudioManager::getInstance().setMusicVolume(0.57);
    // Lets the delayed store of 0.57 finish, so that the later "0" can only come from the drag.
    step(2);
    SYSTEM_OPTION_VIEW.open();
    step(0.5);
    const auto music = widget<pf::Slider>("bg/content/fg/music_bar");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->percent(), 57);
    EXPECT_EQ(stored("musicVolume"), "0.57");
    // Ends left of the bar, and the value must stop at 0 instead of going negative.
    dragTo(*music, -0.2);
    EXPECT_EQ(music->percent(), 0);
    EXPECT_EQ(device().musicVolume(), 0);
    EXPECT_FALSE(music->findChild("image")->isVisible()) << "an empty bar shows no fill";
    // The mixer was checked before this step, as it follows at once; the stored text is due only
    // after a second.
    step(1.1);
    EXPECT_EQ(stored("musicVolume"), "0");

    tap("更新公告");
    tap("游戏设置");
    step(0.2);
    EXPECT_EQ(widget<pf::Slider>("bg/content/fg/music_bar"), music) << "the same panel, as the player left it";
    // Past the right end this time: the volume stops at 1.
    dragTo(*music, 1.2);
    EXPECT_EQ(Common::AudioManager::getInstance().musicVolume(), 1);
}

TEST_F(SettingsScreens, VoiceBoxesStoreThePlayersChoice) {
    auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    SYSTEM_OPTION_VIEW.open();
    step(0.5);
    ASSERT_TRUE(chat.autoPlayAllSound());
    tap("playAllCheckBtn");
    EXPECT_FALSE(chat.autoPlayAllSound());
    // Read with getData, unlike the volume and the reminders, which stored() reads with
    // getNoIdData.
    EXPECT_EQ(fw::CacheManager::getInstance().getData("autoPlayAllSound"), "false");
    // The boxes are independent: turning off one kind of autoplay leaves the team's on.
    EXPECT_TRUE(chat.autoPlayTeamSound());
}

TEST_F(SettingsScreens, TickingAReminderStoresBothListsAndSaysSo) {
    player().level.set(40);
    SYSTEM_OPTION_VIEW.open({.tabIndex = SystemOptionArgs::NOTICE});
    step(0.5);
    const auto rows = widget<pf::ListView>("bg/content/bg/listview")->items();
    const auto box = [&](std::size_t row) { return rows.at(row)->findChild<pf::CheckBox>("checkBox"); };
    const auto line = [&](std::size_t row) {
        std::string words;
        // Each label adds a space after itself, hence the space at the end of the expected lines.
        for (const char* label : {"name", "period", "time", "person"})
            words += rows.at(row)->findChild<pf::Label>(label)->text() + " ";
        return words;
    };
    EXPECT_THAT((std::vector{line(0), line(1), line(2)}),
                ElementsAre("公会战 周日 21:00-21:30 公会成员 ", "世界BOSS 每天 19:00-19:30 全体 ",
                            "碎银矿战 每天 19:30-20:00 全体 "));
    EXPECT_TRUE(box(0)->isSelected()) << "the guild battle, until the player has chosen";
    pilot::tap(*box(1));
    step(0.2);
    EXPECT_TRUE(showsText("设置提醒成功"));
    // Row 0 started ticked, so this tap clears it, while the tap on row 1 set a tick.
    pilot::tap(*box(0));
    step(0.2);
    EXPECT_TRUE(showsText("取消提醒成功"));
    // Only the world boss is left ticked. The player's choice is kept here even though the list
    // below, which also depends on his level, stays empty.
    EXPECT_THAT(SystemOption::Reminders::tickedIds(), ElementsAre(4));
    EXPECT_EQ(stored("smconf"), "[]") << "a level-40 player does not meet the world boss's level";
}

TEST_F(SettingsScreens, TheEncyclopediaOpensFromTheSettings) {
    SYSTEM_OPTION_VIEW.open();
    step(0.5);
    tap("游戏百科");
    step(0.5);
    EXPECT_TRUE(GAME_HELPER_PANEL.isOpen());
}

// The note beside the account switch is ours: its lines end where its phrases do ("需要自己重新 / 登录。" did not).
TEST_F(SettingsScreens, TheAccountSwitchsNoteBreaksBetweenPhrases) {
    SYSTEM_OPTION_VIEW.open();
    step(0.5);
    std::shared_ptr<pf::Label> note;
    // A std::function, because the lambda calls itself by name to go down the tree. It captures by
    // reference, so a match is left in note.
    const std::function<void(const pf::NodePtr&)> look = [&](const pf::NodePtr& node) {
        const auto label = std::dynamic_pointer_cast<pf::Label>(node);
        if (label && label->text().starts_with("电脑版没有渠道账号")) note = label;
        for (const auto& child : node->children()) look(child);
    };
    look(view().getLayer());
    ASSERT_TRUE(note);
    // The label's own text is one string; where its lines break is known only to the text node
    // that lays it out.
    const auto laidOut = std::dynamic_pointer_cast<pf::Text>(note->parts().front());
    ASSERT_TRUE(laidOut);
    const auto& lines = laidOut->lines();
    // With a single line the loop below would check nothing and pass.
    ASSERT_GT(lines.size(), 1U);
    // The last line is left out, since it ends where the note does and not at a break.
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
        // A line ending in "重新" fails: its last character, 新, is not among these marks, so find
        // gives npos.
        EXPECT_NE(std::u32string_view(U"，。：；！？").find(lines[index].characters.back()), std::u32string_view::npos)
            << pf::utf8::encode(lines[index].characters);
    }
}

}  // namespace
}  // namespace gm
