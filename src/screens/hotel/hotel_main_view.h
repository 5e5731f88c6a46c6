// The hero exchange: heroes of one star for the badges of that star, and how many badges the player holds.
#pragma once

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/hotel/hotel_routes.h"

namespace gm {

class HotelTabView;

class HotelMainView : public fw::View {
public:
    explicit HotelMainView(HotelArgs args);
    ~HotelMainView() override;
    void initialize() override;

    pf::NodePtr getPopAnimationNode() override;
    int star() const { return _star; }
    HotelTabView* tab() const { return _tab.get(); }

private:
    void finalize() override;
    void setUp();
    void refreshResources();

    int _star;
    std::function<void()> _closeCallback;
    std::unique_ptr<HotelTabView> _tab;
    fw::Timer _setUpTimer;
};

}  // namespace gm
