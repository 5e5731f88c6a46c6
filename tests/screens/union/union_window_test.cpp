#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "protocol/p33.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using testing::IsEmpty;

struct UnionWindow : test::TownTest {
    UnionWindow() { openAllSystems(); }

    std::string myId() const {
        const Id64 id = Util::getCharacterVO().id;
        return fmt::format("id {{ high: {} low: {} }}", id.high, id.low);
    }
    /// The player's guild, in which he holds `job`.
    void pushGuild(int job, const std::string& more = {}) {
        push<p33::sc_33000>(fmt::format(R"(has_join: 1
            union_info {{ base_info {{ id: 1234567 name: "星岚" short_name: "星" lvl: 6 member_limit: 30
                                      join_type: 1 join_lvl: 27 icon_id: 3 desc: "一起冒险" }} }}
            exp: 500
            member_list {{ {} nickname: "我" lvl: 60 job: {} join_time: 1 }}
            member_list {{ id {{ high: 0 low: 901 }} nickname: "长老甲" lvl: 50 job: 2 leave_time: 0 join_time: 1 }}
            member_list {{ id {{ high: 0 low: 902 }} nickname: "新人乙" lvl: 40 job: 1 join_time: 1 }}
            {})",
                                        myId(), job, more));
        step(0.2);
    }
};

TEST_F(UnionWindow, WithoutAGuildShowsTheFourTabsAndAsksForTheAdvisedGuilds) {
    UNION_MAIN_VIEW.open();
    step(1);
    EXPECT_TRUE(showsText("推荐公会"));
    EXPECT_TRUE(showsText("创建公会"));
    EXPECT_EQ(sent<p33::cs_33001>().size(), 1U);
    EXPECT_TRUE(showsText("暂无公会\n赶快创建一个吧"));
}

}  // namespace
}  // namespace gm
