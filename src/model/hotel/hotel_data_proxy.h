// Summoning: the free summons left, the altar stars that are open, and the heroes that can be had in exchange.
#pragma once

#include "framework/data_proxy.h"
#include "model/hotel/hotel_command.h"

namespace tables {
struct PartnerSummonShop;
}

namespace gm {

/// What a star without an altar asks is beyond any player.
struct AltarCondition {
    int openLevel = 9999;
    int chapterId = 9999;
};

class HotelDataProxy : public fw::DataProxy {
public:
    HotelDataProxy();
    void initialize() override { net(); }

    HotelCommand& net() const { return fw::globalCommand<HotelCommand>(); }

    const fw::Property<int>& freeTime() const { return _freeTime; }
    /// Never stores less than 0. The hero board's notice follows it.
    void setFreeTime(int count);
    void askFreeTimes() const { net().send_17102(); }

    /// The highest open star; at least 1.
    int getAltarPageNum() const;
    AltarCondition getStarOpenCondition(int star) const;
    /// The hero templates that a star can yield.
    std::vector<int> getStarAllHero(int star) const;

    /// Lists the offers of heroes of that star.
    void setExcHeroStar(int star = 1);
    /// From 1; null past the end.
    const tables::PartnerSummonShop* getExcHeroByIdx(int index) const;
    int getExchangeHeroNum() const { return static_cast<int>(_exchangeList.size()); }
    /// Seconds by which the exchange list delays the next model that it loads.
    double delTime = 0;

private:
    fw::Property<int> _freeTime;
    std::vector<const tables::PartnerSummonShop*> _exchangeList;
};

}  // namespace gm
