// The dungeons proxy's burning crusade and store goods.
#include <algorithm>

#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "protocol/p28.pb.h"
#include "tables/t_burn_crusade_copy_table.h"
#include "tables/t_burn_crusade_shop_table.h"
#include "tables/t_hunter_hall_shop_table.h"
#include "tables/t_partner_template_table.h"

namespace gm::Dungeons {

// Keeps the burning crusade's state as the server last sent it and lists the goods of the crusade
// and campaign stores. Server answers are written into `_burningCrusadeInfo`, and
// `judgeBurningCrusadeOpenByID` combines the copies held there with the copy table and the
// player's level. The store lists are built from the tables at each call, so they need no answer
// from the server.
void DungeonsDataProxy::updateBurningCrusade(const p28::sc_28000& answer) {
    BurningCrusadeInfo& info = _burningCrusadeInfo;
    info.buy_times = answer.buy_times();
    info.challengeTimes.edit() = answer.times();
    // Stored as the seconds left on arrival, not as a moment: an end at 1000 with the server clock
    // at 940 gives 60. Nothing here counts it down.
    info.cd_time = answer.cd_time() - Util::getServerTime();
    // Starts a new map, so a copy that is absent from this answer does not linger from the last
    // one.
    auto& copies = info.copyInfoList.emplace();
    for (const p28::pass_info& copy : answer.info()) copies[copy.id()] = {copy.id(), copy.wave(), copy.star()};
    // Announced once the copies are in, so that an observer that reads them sees this answer's, not the last one's.
    info.challengeTimes.notify();
}

void DungeonsDataProxy::updateBurningCrusadeTimes(const p28::sc_28002& answer) {
    _burningCrusadeInfo.buy_times = answer.buy_times();
    _burningCrusadeInfo.challengeTimes.edit() = answer.times();
}

void DungeonsDataProxy::updateBurningCrusadePartner(HiredPartner partner) {
    if (partner.id.isZero()) {
        // The player is told only if a partner was held; a repeated dismissal is silent.
        if (_burningCrusadeInfo.partner) prompts().toast("原雇佣英雄不存在或者下阵了");
        _burningCrusadeInfo.partner.reset();
        return;
    }
    const tables::PartnerTemplate* row = Util::getHeroInfo(partner.templateId);
    partner.name = row ? row->name : "";
    _burningCrusadeInfo.partner = std::move(partner);
}

CopyClearance DungeonsDataProxy::judgeBurningCrusadeOpenByID(int copyId) const {
    const auto& copies = _burningCrusadeInfo.copyInfoList;
    const auto* row = tables::find(&tables::BurnCrusadeCopy::cfg_copy_id, copyId);
    // An unset list means that no answer has come yet. That and an unknown id both count as not
    // open, under a general name.
    if (!copies || !row) return {false, "混乱之地"};
    const bool cleared = copies->contains(copyId) && copies->at(copyId).wave >= CRUSADE_WAVE_COUNT;
    return {cleared && Util::getCharacterLevel() >= row->cfg_open_condition, row->cfg_copy_name};
}

std::vector<CrusadeGoods> DungeonsDataProxy::getBurningCrusadeExchangeInfo() const {
    auto shops = tables::all<tables::BurnCrusadeShop>();
    // Higher types come first; the stable sort keeps the table's order within one type.
    std::stable_sort(shops.begin(), shops.end(), [](const auto* a, const auto* b) { return a->type > b->type; });
    std::vector<CrusadeGoods> goods;
    for (const auto* shop : shops) {
        // The level bars a whole shop row, not single goods.
        if (Util::getCharacterLevel() < shop->need_level) continue;
        for (const auto& each : shop->item_list) {
            goods.push_back(
                {each.item_id, each.price, each.count, each.currency_id, each.level, shop->cfg_money_icon_id});
        }
    }
    return goods;
}

std::vector<CampaignGoods> DungeonsDataProxy::getHuntersHallAllExchangeInfo() const {
    std::vector<CampaignGoods> goods;
    for (const auto* shop : tables::all<tables::HunterHallShop>()) {
        for (const auto& each : shop->exchange_list) goods.push_back({each.item_id, each.price, shop->stage});
    }
    return goods;
}

const tables::HunterHallShop* DungeonsDataProxy::getHuntersHallExchangeInfo(int stage) const {
    return tables::find(&tables::HunterHallShop::stage, stage);
}

}  // namespace gm::Dungeons
