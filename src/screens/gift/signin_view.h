// The sign-in page of the welfare screen: a calendar of the month's 28 awards with the days signed, today's sign
// button, the re-sign button for missed days and the period's dates.
#pragma once

#include <array>

#include "framework/timer/timer.h"
#include "screens/gift/gift_page.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Gift {

class GiftDataProxy;

class SigninView : public GiftPage {
public:
    static constexpr const char* NAME = "Gift.SigninView";
    static constexpr int DAYS = 28;
    static constexpr int RESIGN_PRICE = 20;  ///< crystals, which the server charges

    explicit SigninView(pf::WidgetPtr content);
    void initialize() override;

    /// The sign button, which the guide presses.
    pf::WidgetPtr getSiginBtn() const;
    /// "活动时间：M月D日--M月D日" of the current 30-day period, counted from 03:00 of the server's opening day.
    static std::string periodText(std::int64_t opened, std::int64_t now);

private:
    void refreshView();
    void refreshToday();
    void drawCells();
    int resignsLeft() const;
    void onSign();
    void onResign();

    pf::WidgetPtr _content;
    GiftDataProxy& _gifts;
    std::array<std::shared_ptr<Util::UIItemIcon>, DAYS> _icons;
    bool _cellsDrawn = false;
    bool _drawPending = false;
    fw::Timer _firstDraw;
};

}  // namespace gm::Gift
