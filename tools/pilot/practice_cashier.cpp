/*
 * Settles a payment order on the practice server within the call itself, by reading its fields as
 * text, finding the player and handing over the price.
 */
#include "pilot/practice_cashier.h"

#include <charconv>
#include <optional>

#include "platform/base/log.h"
#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/server.h"

namespace pilot {
namespace {

// A missing field gives an empty text, which `numberIn` then rejects.
std::string field(const pf::ChannelAccount::Payment& payment, std::string_view name) {
    for (const auto& [key, value] : payment) {
        if (key == name) return value;
    }
    return {};
}

template <class Number>
std::optional<Number> numberIn(const std::string& text) {
    Number number{};
    // The whole text must be a number that fits: "12" gives 12, while "", "12.5" and "12 " give
    // nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

void PracticeCashier::excharge(const Payment& payment) {
    const auto role = numberIn<std::uint64_t>(field(payment, "roleId"));
    const auto yuan = numberIn<int>(field(payment, "price"));
    practice::Player* player = role ? _server.world().findPlayer(gm::Id64::fromNumber(*role)) : nullptr;
    // The checks run left to right, so neither empty optional is read.
    if (!player || !yuan || !practice::settleRecharge(*player, *yuan)) pf::log("cashier", "an order settled nothing");
}

}  // namespace pilot
