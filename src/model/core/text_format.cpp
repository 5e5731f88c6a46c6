/*
 * Copies a pattern to the result and replaces each printf-style slot with the next value. `slotAt`
 * cuts the slot out, and `fillSlot` prints the value or falls back to its plain text. Values are
 * held as text, and numbers are parsed back when a numeric slot needs them.
 */
#include "model/core/text_format.h"

#include <algorithm>

#include <fmt/printf.h>

#include "framework/util/math.h"
#include "platform/base/error.h"

namespace gm {
namespace {

/// The slot at the start of `text`, such as "%02d"; empty when the percent sign begins none.
std::string_view slotAt(std::string_view text) {
    constexpr std::size_t LONGEST = 8;
    const std::size_t end = text.find_first_not_of("-+0123456789.", 1);
    // The length test also catches `npos`, so `text[end]` is never read past the end. In "%02d
    // left" `end` is 3 and the slot is "%02d".
    if (end >= LONGEST || std::string_view("sdif").find(text[end]) == std::string_view::npos) return {};
    return text.substr(0, end + 1);
}

std::string printSlot(std::string_view slot, const TextArg& value) {
    if (slot.back() == 's') return fmt::sprintf(slot, value.text());
    const std::optional<double> number = value.number();
    // A text that is no number shows as it is, even in a numeric slot.
    if (!number) return value.text();
    if (slot.back() == 'f') return fmt::sprintf(slot, *number);
    // A negative number is converted by its size and negated again. The bound of -9e18 keeps it
    // within int64, which ends near -9.22e18.
    return fmt::sprintf(slot, *number < 0 ? -fw::toInt64(-std::max(*number, -9e18)) : fw::toInt64(*number));
}

/// A slot whose flags cannot go together, such as "%+s" or "%2+d", shows its value as it is.
std::string fillSlot(std::string_view slot, const TextArg& value) {
    if (slot == "%s") return value.text();
    try {
        return printSlot(slot, value);
    } catch (const fmt::format_error&) {
        return value.text();
    }
}

}  // namespace

TextArg::TextArg(double number) : _text(fw::numberToText(number)) {}

std::optional<double> TextArg::number() const {
    return fw::toNumber(_text);
}

std::string formatText(std::string_view pattern, const TextArgs& values) {
    std::string text;
    auto value = values.begin();
    for (std::string_view rest = pattern; !rest.empty();) {
        const std::string_view slot = rest.front() == '%' ? slotAt(rest) : std::string_view();
        if (slot.empty()) {
            text += rest.front();
            // A percent sign that opens no slot stays as text, and a doubled one is skipped whole:
            // "%d%%" with 50 gives "50%".
            rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
            continue;
        }
        if (value == values.end()) throw pf::Error("too few values for the text: " + std::string(pattern));
        text += fillSlot(slot, *value++);
        rest.remove_prefix(slot.size());
    }
    return text;
}

}  // namespace gm
