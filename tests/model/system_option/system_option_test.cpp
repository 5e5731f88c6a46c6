/*
 * Runs the settings model against cached strings and a resource file. The change log comes from
 * JSON, and the activity reminders go from ticked ids to a device list that holds just those open
 * to the player. The fixture reports a level, the model brings the list up to date, and the tests
 * read it back as text.
 */
#include "framework/cache_manager.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/system_option/reminders.h"
#include "model/system_option/system_option_data_proxy.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

namespace Reminders = SystemOption::Reminders;

class Settings : public test::ModelTest {
protected:
    // The fallback "none" tells an entry that was not written from a written but empty list, "[]".
    static std::string deviceList() {
        return fw::CacheManager::getInstance().getNoIdData(Reminders::SM_CONF).value_or("none");
    }

    // The level is set before the notice goes out, so that a listener reading the player finds the
    // new value.
    void reachLevel(int level) {
        player().level = level;
        fw::getDataProxy<Character::CharacterDataProxy>().levelReached.notify(level);
    }

    SystemOption::SystemOptionDataProxy& options = fw::getDataProxy<SystemOption::SystemOptionDataProxy>();
};

TEST_F(Settings, ReadTheChangeLog) {
    EXPECT_TRUE(options.showLog());
    EXPECT_FALSE(options.getLogs().at(0).details.at(0).subDetails.empty());
}

TEST_F(Settings, AChangeLogFileWithoutNotesOrMarkGivesNone) {
    for (const char* file : {R"({"2": {"showMark": "true1010"}})", "{}"}) {
        SCOPED_TRACE(file);
        writeFile("res/lang/text_cn/changeslog.json", file);
        restart();
        // The proxy is fetched anew because options was bound before the restart.
        const auto& restarted = fw::getDataProxy<SystemOption::SystemOptionDataProxy>();
        EXPECT_TRUE(restarted.getLogs().empty());
        EXPECT_EQ(restarted.showLog().has_value(), std::string_view(file) != "{}");
    }
}

TEST_F(Settings, ATickedActivityIsRemindedOfOnceItOpens) {
    player().level = 40;
    Reminders::setTickedIds({4, 5, 77});
    EXPECT_EQ(deviceList(), "[]");
    reachLevel(46);
    EXPECT_EQ(deviceList(), "[]");
    reachLevel(50);
    EXPECT_EQ(deviceList(), "[4,5]");
}

TEST_F(Settings, TheGuildBattleIsTickedUntilThePlayerChooses) {
    reachLevel(30);
    EXPECT_EQ(deviceList(), "[]");
    featureLinks().unionLevel = [] { return 3; };
    Reminders::savaDataByUnionLevelUp(3);
    EXPECT_EQ(deviceList(), "[3]");

    // A stored choice of nothing, as [] or {}, leaves no id ticked, while the cut-off text [3,
    // still leaves one.
    for (const auto& [stored, ticked] : {std::pair{"[]", 0u}, {"{}", 0u}, {"[3,", 1u}}) {
        fw::CacheManager::getInstance().setData(Reminders::SM_SHOW_CONF, stored);
        EXPECT_EQ(Reminders::tickedIds().size(), ticked) << stored;
    }
}

}  // namespace
}  // namespace gm
