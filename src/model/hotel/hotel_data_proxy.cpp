/*
 * Keeps the free summon count and the exchange list, and works out the open stars from the altar
 * table, the player's level and the dungeon progress. setExcHeroStar has to fill the list before
 * getExcHeroByIdx or getExchangeHeroNum has anything to give.
 */
#include "model/hotel/hotel_data_proxy.h"

#include <algorithm>

#include "framework/util/lists.h"
#include "model/armory/armory_data_proxy.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "tables/t_partner_summon_altar_table.h"
#include "tables/t_partner_summon_shop_table.h"
#include "tables/t_partner_template_table.h"

namespace gm {

using Altar = tables::PartnerSummonAltar;

HotelDataProxy::HotelDataProxy() : DataProxy("HotelDataProxy") {}

void HotelDataProxy::setFreeTime(int count) {
    // Compares before clamping, so -1 on a stored 0 still notifies.
    if (count == _freeTime()) return;
    _freeTime.edit() = std::max(count, 0);
    fw::getDataProxy<Armory::ArmoryDataProxy>().checkAmoryHeroCallNoticeState();
    _freeTime.notify();
}

int HotelDataProxy::getAltarPageNum() const {
    int highest = 1;
    for (const Altar* altar : tables::all<Altar>()) {
        const auto* chapter = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getChapterWithUID(altar->open_chapter);
        // A star needs both the level and a passed chapter. The highest that qualifies counts,
        // even if a lower star is closed.
        if (Util::getCharacterLevel() >= altar->open_lv && chapter && chapter->status == Dungeons::DUNGEON_STATUS::PASS)
            highest = std::max(highest, altar->star);
    }
    return highest;
}

AltarCondition HotelDataProxy::getStarOpenCondition(int star) const {
    const Altar* altar = tables::find(&Altar::star, star);
    return altar ? AltarCondition{altar->open_lv, altar->open_chapter} : AltarCondition{};
}

std::vector<int> HotelDataProxy::getStarAllHero(int star) const {
    const Altar* altar = tables::find(&Altar::star, star);
    return altar ? altar->hero_drop_list : std::vector<int>();
}

void HotelDataProxy::setExcHeroStar(int star) {
    // Starts again from the whole table, so an earlier star's filter leaves no trace. Offers whose
    // hero is unknown are dropped.
    _exchangeList = tables::all<tables::PartnerSummonShop>();
    std::erase_if(_exchangeList, [star](const auto* offer) {
        const auto* hero = Util::getHeroInfo(offer->partner_id);
        return !hero || hero->star != star;
    });
}

const tables::PartnerSummonShop* HotelDataProxy::getExcHeroByIdx(int index) const {
    const auto* offer = fw::elementAt(_exchangeList, index);
    // The list holds pointers, so elementAt gives a pointer to one, and null must be caught before
    // it is read.
    return offer ? *offer : nullptr;
}

}  // namespace gm
