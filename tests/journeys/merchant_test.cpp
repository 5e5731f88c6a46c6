/*
 * Plays a visiting merchant's shop as the player demo, with both journeys starting from the
 * fixture's walk, which ends with his panel open. One buys an offer, pays for two refreshes, then
 * has its purse emptied on the practice server so that the third is refused for want of crystals.
 * The other lets the visit run out and expects the panel to close.
 */
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/mall/mall_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/server.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "support/app/journey.h"

namespace gm {
namespace {

struct MerchantJourney : test::Journey {
    /// Signs in as demo, whom the merchant visits for an hour, walks to him and taps him.
    void visitTheMerchant() {
        signIn("demo");
        step(1);
        await("the merchant's visit", [] { return worldStatus().mysticalTraderPresent(); });
        bool near = false;
        worldStatus().findPathToNpc(NPC_ID::MYSTICAL_TRADER, [&] { near = true; });
        await(
            "beside the merchant", [&] { return near; }, 20);
        const auto merchant = SceneManager::getInstance().roleManager.getNpcById(NPC_ID::MYSTICAL_TRADER);
        pilot::tapAt(merchant->ui()->toWorld({0, 60}));
        awaitView(MYSTICAL_SHOP_PANEL.name, 20);
    }
};

TEST_F(MerchantJourney, WalksToTheMerchantBuysABargainRefreshesTwiceAndIsRefusedTheThird) {
    visitTheMerchant();
    awaitText("原价");  // the first offer is a bargain

    // Both kinds of crystal are summed before the purchase, so that spending either shows as a
    // drop. The wait below also accepts gold under 8,000,000.
    const int crystals = Util::getCharacterVO().rechargingDiamond.get() + Util::getCharacterVO().boundDiamond.get();
    tap("item_1/button_get");
    awaitText("兑换");
    tap("btn_ok");
    await("paid", [&] {
        return Util::getCharacterVO().rechargingDiamond.get() + Util::getCharacterVO().boundDiamond.get() < crystals ||
               Util::getCharacterVO().gold.get() < 8000000;
    });

    tap("refreshBtn");
    awaitText("确定花费50绑定水晶手动刷新商品吗？");
    tap("btn_ok");
    step(1);
    tap("refreshBtn");
    awaitText("确定花费70绑定水晶手动刷新商品吗？");
    tap("btn_ok");
    step(1);

    // The questions ask 50, 70, then 100. The purse is emptied on the server, so the tap must wait
    // until the client has heard of it.
    practice::Player& player = *server().world().findByAccount("demo");
    ASSERT_TRUE(practice::take(player, practice::CRYSTAL, player.purse[practice::CRYSTAL]));
    ASSERT_TRUE(practice::take(player, practice::BOUND_CRYSTAL, player.purse[practice::BOUND_CRYSTAL]));
    await("a purse without crystals", [] { return Util::getCharacterVO().boundDiamond.get() == 0; });
    tap("refreshBtn");
    awaitText("确定花费100绑定水晶手动刷新商品吗？");
    tap("btn_ok");
    awaitText("水晶不足，是否前往充值？");
}

TEST_F(MerchantJourney, ThePanelClosesWhenTheVisitEnds) {
    visitTheMerchant();
    // 60 * 59 = 3540 of the visit's 3600 seconds, so the 90 allowed below outlast what remains.
    step(60 * 59);
    ASSERT_TRUE(MYSTICAL_SHOP_PANEL.isOpen()) << "a minute of the visit is left";
    await(
        "the merchant gone", [] { return !MYSTICAL_SHOP_PANEL.isOpen(); }, 90);
    await("the merchant's absence", [] { return !worldStatus().mysticalTraderPresent(); });
}

}  // namespace
}  // namespace gm
