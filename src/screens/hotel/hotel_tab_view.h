// The exchange screen's tab: the heroes of one star as cards, and arrows that step the star between 1 and 3.
#pragma once

#include "framework/scope.h"
#include "platform/widgets/widget.h"
#include "ui/lists/row_list.h"

namespace tables {
struct PartnerSummonShop;
}

namespace pf {
class Button;
class Label;
}  // namespace pf

namespace gm::Common {
class ArmatureUI;
}

namespace gm::Util {
class UIStar;
}

namespace gm {

/// One hero card.
struct HotelHeroItem {
    explicit HotelHeroItem(pf::Widget& item);
    ~HotelHeroItem();

    pf::Widget& widget;
    std::shared_ptr<pf::Label> name, need, need2, price;
    pf::WidgetPtr type, button, plate, area, modelHolder, starsHolder, currency;
    std::shared_ptr<Common::ArmatureUI> model;
    std::shared_ptr<Util::UIStar> stars;
    pf::Color priceColor;  ///< the layout's, for a price that the player can pay
    const tables::PartnerSummonShop* entry = nullptr;
    fw::Scope scope;  ///< the model's pending load, and the handlers of this fill
};

class HotelTabView {
public:
    static constexpr int VIEW_TYPE_EXCHANGE = 2;
    static constexpr int LAST_STAR = 3;

    HotelTabView(pf::Node& holder, int viewType, int star);
    void finalize();

    /// The shown cards' prices and buttons again, by the badges held now: red and grey while short.
    void showPurse();

    const pf::WidgetPtr& ui() const { return _ui; }
    int star() const { return _star; }

private:
    void setArrows();
    void changeStar(int step);
    void showStar();
    void fill(HotelHeroItem& card, int index);
    static void showPurse(HotelHeroItem& card);

    pf::WidgetPtr _ui;
    int _viewType;
    int _star;
    fw::Scope _scope;
    std::shared_ptr<Common::RowList<HotelHeroItem>> _list;
};

}  // namespace gm
