/*
 * Shows the sign-in calendar and sends the sign and re-sign requests. initialize binds to two
 * values in the proxy's giftVo and then asks the server for the data. A change of beSignDay
 * redraws the calendar, the buttons' places and the dates, while a change of isSign touches only
 * the sign button's look. Taps change nothing on the page themselves; it follows the values in
 * giftVo.
 */
#include "screens/gift/signin_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "model/core/character_data_proxy.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/gift/gift_data_proxy.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "tables/t_sign_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::Gift {
namespace {

// Thirty days in seconds, longer than the 28 days of the calendar.
constexpr std::int64_t PERIOD = 30 * 24 * 3600;
constexpr std::int64_t DAY_STARTS = 3 * 3600;  // a sign-in day begins at 03:00
constexpr double FIRST_DRAW_DELAY = 0.2;

std::string monthDay(std::int64_t timestamp) {
    const pf::LocalTime date = Util::toLocalTime(timestamp);
    return fmt::format("{}月{}日", date.month, date.day);
}

}  // namespace

SigninView::SigninView(pf::WidgetPtr content)
    : GiftPage(NAME), _content(std::move(content)), _gifts(fw::getDataProxy<GiftDataProxy>()) {}

void SigninView::initialize() {
    widgetFromJsonFile("ui/new_login_award.json");
    _content->addChild(getLayer());
    onTap("panel/BtnMark", &SigninView::onSign);
    onTap("panel/BtnBuMark", &SigninView::onResign);
    // The server takes the re-sign's crystals without a word, so the button says what it costs.
    child<pf::Label>("panel/BtnBuMark/price")->setText(std::to_string(RESIGN_PRICE));
    bind(_gifts.giftVo.beSignDay, [this](int) { refreshView(); });
    bind(_gifts.giftVo.isSign, [this](int) { refreshToday(); });
    // Asked for after the bindings, so that the values that arrive reach the page.
    _gifts.net().send30020();
}

pf::WidgetPtr SigninView::getSiginBtn() const {
    return child("panel/BtnMark");
}

void SigninView::refreshView() {
    // Once drawn, the cells are redrawn at once. Before that a single delayed draw is scheduled,
    // and further changes during the wait add no second one, as drawCells reads the values when it
    // runs.
    if (_cellsDrawn) {
        drawCells();
    } else if (!_drawPending) {
        _drawPending = true;
        _firstDraw = after(FIRST_DRAW_DELAY, [this] { drawCells(); });
    }
    const bool complete = _gifts.giftVo.beSignDay() >= DAYS;
    child("panel/LabIsOver")->setVisible(complete);
    // A finished calendar offers no re-sign, whatever the counts say.
    const int left = complete ? 0 : resignsLeft();
    child("panel/BtnMark")->setVisible(!complete);
    child("panel/BtnBuMark")->setVisible(left > 0);
    child("panel/LabMarkCount")->setVisible(left > 0);
    child<pf::Label>("panel/LabMarkCount")->setText(fmt::format("可补签次数 {}", left));
    // The sign button stands beside the re-sign button, or alone in the middle.
    const auto resign = child("panel/BtnBuMark");
    // With a panel 600 wide and a re-sign button 120 wide, the sign button is at 300 + 60 + 16 =
    // 376, or at 300 when alone.
    const double middle = child("panel")->size().width / 2;
    child("panel/BtnMark")
        ->setPosition({left > 0 ? middle + resign->size().width / 2 + 16 : middle, resign->position().y});
    const auto& server = fw::getDataProxy<GameServer::GameServerDataProxy>();
    child<pf::Label>("panel/LabDate")->setText(periodText(server.getStartTimestamp(), server.getServerTime()));
}

void SigninView::refreshToday() {
    const auto sign = child<pf::Button>("panel/BtnMark");
    // Zero means that today is still unsigned.
    const bool waiting = _gifts.giftVo.isSign() == 0;
    sign->setBright(waiting);
    UiFactory::handleNoticeWidget(sign, waiting);
}

// The missed days: days so far, at most 28, less those signed, less today while it is still open.
// On day 10 with 6 signed and today open this is 10 - 6 - 1 = 3; signing today gives 10 - 7 - 0,
// still 3.
int SigninView::resignsLeft() const {
    const GiftVo& vo = _gifts.giftVo;
    // The counts come from the server, and a difference of two of them may not fit an int.
    const std::int64_t left = std::int64_t{std::min(vo.signDay, DAYS)} - vo.beSignDay() - (vo.isSign() == 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, DAYS));
}

void SigninView::drawCells() {
    _cellsDrawn = true;
    const auto rows = tables::where(&tables::Sign::month, _gifts.giftVo.curMonth);
    // Stops at the shorter of the 28 cells and the month's rows, so neither the row lookup nor
    // _icons runs over.
    for (int day = 1; day <= std::min<int>(DAYS, std::ssize(rows)); ++day) {
        const tables::Sign& row = *rows[day - 1];
        const auto cell = child(fmt::format("panel/ImgCell{}", day));
        cell->child("ImgGot")->setVisible(_gifts.giftVo.beSignDay() >= day);
        auto& icon = _icons[day - 1];
        // A redraw takes the old icon off first, else icons would pile up in the cell.
        if (icon) icon->removeFromParent();
        icon = nullptr;
        // A day without a drop keeps its cell but gets no icon.
        if (row.drop.empty()) continue;
        icon = Util::addCentred<Util::UIItemIcon>(*cell);
        icon->setItemId(row.drop.front().item_id);
        icon->setCount(row.drop.front().count);
        icon->setHasTip(true);
        // The icon was added after the mark, so the mark is raised to stay on top of it.
        cell->child("ImgGot")->setZOrder(1);
    }
}

void SigninView::onSign() {
    // A tap after today's sign, or on a hidden button, sends nothing.
    if (!getSiginBtn()->isVisible() || _gifts.giftVo.isSign() != 0) return;
    _gifts.net().send30021(SignType::TODAY);
}

void SigninView::onResign() {
    if (!child("panel/BtnBuMark")->isVisible()) return;
    // Too few crystals leads to the recharge prompt in place of the request.
    if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < RESIGN_PRICE) {
        return prompts().queryRecharge();
    }
    _gifts.net().send30021(SignType::MISSED_DAY);
}

std::string SigninView::periodText(std::int64_t opened, std::int64_t now) {
    const pf::LocalTime open = Util::toLocalTime(opened);
    // Negative if the server opened before 03:00: an opening at 01:00 gives -7200, one at 10:00
    // gives 25200.
    const std::int64_t sinceDayStart = open.hour * 3600 + open.minute * 60 + open.second - DAY_STARTS;
    // The time since 03:00 of the opening day. For an opening at 10:00, the second period begins
    // at 03:00 thirty days later: 30 days less 7 hours, plus 7 hours, is exactly one PERIOD.
    const std::int64_t elapsed = now - opened + sinceDayStart;
    // Floor division: before 03:00 of the opening day the period is the one before the first.
    const std::int64_t period = (elapsed >= 0 ? elapsed / PERIOD : (elapsed - PERIOD + 1) / PERIOD) + 1;
    // The end date of one period is the start date of the next. In period 0 the range runs from
    // thirty days before the opening to the opening.
    return fmt::format("活动时间：{}--{}", monthDay(opened + (period - 1) * PERIOD),
                       monthDay(opened + period * PERIOD));
}

}  // namespace gm::Gift
