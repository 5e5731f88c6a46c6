/*
 * Compares the player's gold with a cost and, when it falls short, can offer a gold pack for 100
 * crystals. The guards answer at once, while a purchase is sent only after the player agrees to
 * the prompt, so false means that the caller must not go on, even if a pack is then bought.
 */
#include "model/core/spending.h"

#include "framework/game/state.h"
#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "platform/base/log.h"
#include "protocol/p14.pb.h"

namespace gm::Util {
namespace {

void buyGoldPack(int mallItemId, std::int64_t crystals) {
    constexpr int PRICE = 100;
    if (crystals < PRICE) return prompts().queryRecharge();
    p14::cs_14041 request;
    request.set_mall_item_id(mallItemId);
    request.set_buy_num(1);
    fw::send(request);
}

void offerBoundPack() {
    // Checked before the question, so a player with no purchases left is not asked.
    if (getCharacterVO().goldBagBuyTimes <= 0)
        return prompts().alert("金币不足，“绑定金币包”的限购次数已用完，无法购买。");
    prompts().ask("金币不足，是否花费100绑定水晶购买“绑定金币包”（100,000绑定金币）？", [] {
        // The balance is read when the player agrees, not when the question appears.
        buyGoldPack(GOLD_PACK::BOUND, getDataProxy<Character::CharacterDataProxy>().getDiamondCount());
    });
}

void offerTradePack() {
    prompts().ask("交易金币不足，是否花费100充值水晶购买“交易金币包”（100,000交易金币）？",
                  [] { buyGoldPack(GOLD_PACK::TRADE, getCharacterVO().rechargingDiamond()); });
}

}  // namespace

bool useGold(std::optional<std::int64_t> need, bool offerPack) {
    const CharacterVO& player = getCharacterVO();
    // An absent need counts as not covered. With 60 gold and 50 trade gold a need of 100 passes
    // here but fails in `useTradeGold`. Adding as doubles avoids integer overflow and is exact for
    // whole numbers up to 2^53.
    if (need &&
        static_cast<double>(player.gold()) + static_cast<double>(player.tradeGold()) >= static_cast<double>(*need))
        return true;
    if (offerPack) offerBoundPack();
    return false;
}

bool useTradeGold(std::optional<std::int64_t> need, bool offerPack) {
    if (need && getCharacterVO().tradeGold() >= *need) return true;
    if (offerPack) offerTradePack();
    return false;
}

void addCharge(fw::View* viewToClose) {
    if (!Charge::IS_CHARGE_OPEN) return prompts().toast("充值系统暂未开放！");
    if (viewToClose) getCurrentState()->removeView(*viewToClose);
    openView("Charge.ChargeView");
}

void addVitality() {
    pf::log("Util", "addVitality was called");
    prompts().toast("体力已经删除，但是此处调用了体力购买函数，请把控制台输出截图给程序GG~");
}

void showNetWaitingView() {
    prompts().showBusy({.onTimeout = [] {
        // The busy screen goes first, so that it does not block the alert.
        prompts().closeBusy();
        prompts().alert(textWithStringID("TEXT_NETWORK_UNSTABLE"));
    }});
}

}  // namespace gm::Util
