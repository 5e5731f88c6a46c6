// The world beast hired by a member of the king guild, once demo's guild has become king.
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "practice_server/features/guild_world.h"
#include "protocol/p30.pb.h"
#include "support/app/battle_journey.h"
#include "support/app/journey.h"

namespace gm {
namespace {

using GuildKingJourney = test::Journey;

// The server makes demo's guild the king, as a won guild battle does, and tells him.
void crown(test::Journey& journey) {
    practice::Player& demo = test::serverSelf(journey);
    practice::guild::guildsOf(demo.world).kingId = demo.guildId;
    p30::sc_30101 news;
    news.set_king_id(demo.guildId);
    news.set_flag(0);
    demo.send(news);
    journey.await("the crown", [] { return fw::getDataProxy<Union::UnionDataProxy>().judgeMeKingUnion(); });
}

TEST_F(GuildKingJourney, DemoMayHireTheBeastOnlyOnceHisGuildIsKing) {
    signIn("demo");
    step(1);
    tap("guild");
    awaitView(UNION_MAIN_VIEW.name);
    tap("世界神兽");
    awaitText("雇佣神兽");
    tap("雇佣神兽");
    awaitText("只有王者公会才可以雇佣神兽");

    crown(*this);
    step(3);
    tap("雇佣神兽");
    step(0.5);
    tap("btn_ok");
    awaitText("恭喜你成功雇佣公会神兽，消耗500点公会贡献度，有效时间24小时。");
}

}  // namespace
}  // namespace gm
