// The list of heroes to be had for badges: a card for each offer that the player may see, with what it still needs.
#pragma once

#include "framework/command.h"
#include "framework/view.h"
#include "ui/lists/row_list.h"

namespace tables {
struct PartnerSummonShop;
struct PartnerTemplate;
}  // namespace tables

namespace pf {
class Label;
class LoadingBar;
}  // namespace pf

namespace gm::Common {
class ArmatureUI;
}

namespace gm::Util {
class UIStar;
}

namespace gm::ExchangeHero {

/// Sends the confirmed exchange while the list is open, and tells the list the answer.
class ExchangeHeroCommand : public fw::Command {
public:
    ExchangeHeroCommand();
    void initialize() override;
};

/// One card; its widgets are found once, and every fill sets all that differs.
struct HeroItemView {
    explicit HeroItemView(pf::Widget& card);

    void setData(const tables::PartnerSummonShop& row, bool isExchangeable);
    void updateCostItem();
    void showAptitudes(const tables::PartnerSummonShop& shown);
    void showModel(const tables::PartnerTemplate& hero, int offerId);
    void showExchange(const tables::PartnerSummonShop& shown, bool isExchangeable);

    pf::Widget& widget;
    std::shared_ptr<pf::Label> name, hp, atk, count, needLevel, needHonour;
    std::shared_ptr<pf::LoadingBar> hpBar, atkBar;
    pf::WidgetPtr area, frame, style, badge, button, require, starsHolder;
    std::shared_ptr<Common::ArmatureUI> model;
    std::shared_ptr<Util::UIStar> stars;
    const tables::PartnerSummonShop* row = nullptr;
    fw::Scope scope;
};

class ExchangeHeroView : public fw::View {
public:
    ExchangeHeroView();
    void initialize() override;

    /// The offers shown, in table order.
    const std::vector<const tables::PartnerSummonShop*>& shown() const { return _shown; }

private:
    void finalize() override;
    void readRows();
    void confirm(int offerId);

    std::vector<const tables::PartnerSummonShop*> _shown;
    std::shared_ptr<Common::RowList<HeroItemView>> _list;
};

}  // namespace gm::ExchangeHero
