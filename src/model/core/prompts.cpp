/*
 * Supplies the silent defaults of the port and the ready-made boxes on top of it. `alert`, `ask`
 * and `queryRecharge` just fill in a `Confirm` and pass it to the virtual `confirm`, so an
 * override of that one method serves all three.
 */
#include "model/core/prompts.h"

#include "framework/runtime.h"
#include "model/core/spending.h"
#include "model/core/texts.h"

namespace gm {

// These empty bodies let models call the port when nothing overrides it; a callback handed to
// `confirm` or `showBusy` is then dropped without running.
void Prompts::toast(const std::string&) {}
void Prompts::toastWithColor(const std::string&) {}
void Prompts::pictureText(const std::string&, const std::string&) {}
void Prompts::confirm(Confirm) {}
void Prompts::showBusy(Busy) {}
void Prompts::closeBusy() {}
void Prompts::gainedItem(int, std::int64_t) {}
void Prompts::powerChange(int, int) {}
void Prompts::playSound(const std::string&) {}

namespace {

// Runs the action for button 1 alone, and an empty action is allowed. In a two-button box a
// backdrop tap counts as button 2 and does nothing; in an `alert` the single button is also the
// rightmost, so a backdrop tap runs the action.
std::function<void(const Answer&)> onFirstButton(std::function<void()> action) {
    return [action = std::move(action)](const Answer& answer) {
        if (answer.button == 1 && action) action();
    };
}

}  // namespace

void Prompts::alert(std::string text, std::function<void()> onClose) {
    confirm({.text = std::move(text), .buttons = {BUTTON::OK}, .onClose = onFirstButton(std::move(onClose))});
}

void Prompts::ask(std::string text, std::function<void()> onOk, bool unasked) {
    confirm({.text = std::move(text),
             .buttons = {BUTTON::OK, BUTTON::CANCEL},
             .onClose = onFirstButton(std::move(onOk)),
             .unasked = unasked});
}

void Prompts::queryRecharge() {
    confirm({.text = Util::textWithStringID("TEXT_RECHARGE_DIAMOND_NOT_ENOUGH"),
             .buttons = {BUTTON::RECHARGE, BUTTON::CANCEL},
             .onClose = onFirstButton([] { Util::addCharge(); })});
}

std::vector<int> Common::MessageBox::buttonsOfMask(int mask) {
    std::vector<int> flags;
    // A negative mask has high bits set and could match flags by accident: -1 would match all
    // three.
    if (mask <= 0) return flags;
    // The list's order is the order on screen: 1024 + 16384 gives OK, then Cancel.
    for (const int flag : {BTN_OK, BTN_OK_ONCE, BTN_CANCEL}) {
        if ((mask & flag) != 0) flags.push_back(flag);
    }
    return flags;
}

Prompts& prompts() {
    return fw::Runtime::current().get<Prompts>();
}

}  // namespace gm
