/*
 * Plays a slot machine whose outcome is known from the start: the prize's id is the tier, and the
 * reels are given symbols that match it. A spin starts the reels, tells the server, and after a
 * second stops them; the last reel to stop starts the result effect, and the end of that effect
 * brings up the close button. Under automatic play the spin and the closing happen without a tap.
 */
#include "screens/battle/events/tiger_machine.h"

#include "battle/flow/fight_manager.h"
#include "framework/util/math.h"
#include "protocol/p31.pb.h"
#include "ui/motion/image_scroll.h"
#include "ui/motion/text_effect.h"

namespace gm::FightSpecialEvent {
namespace {

enum Tier { ALL_DIFFERENT = 1, PAIR, TRIPLE, JACKPOT };

constexpr int JACKPOT_SYMBOL = 3;
constexpr pf::Vec2 REEL_OFFSET{50, -104};

bool needAuto() {
    const auto& manager = FightManager::getInstance();
    return manager.playerUnit() && manager.trusteeship() > 0;
}

/// One of `count` choices, from 1, each as likely: a tenth of a draw from 10 to 10 count + 9.
int pickOneOf(std::ptrdiff_t count) {
    // For a count of 3 the draw runs from 10 to 39, and the whole division gives 1, 2 or 3 for ten
    // draws each.
    return fw::random(10, static_cast<int>(10 * count + 9)) / 10;
}

// Tiers 1 to 4 give 50072_a to 50075_a; a tier outside them falls back to 50072 without the
// suffix.
std::string resultPicture(int tier) {
    return tier >= ALL_DIFFERENT && tier <= JACKPOT ? std::to_string(50071 + tier) + "_a" : "50072";
}

}  // namespace

TigerMachine::TigerMachine(const p31::sc_31020& prize)
    : PanelEvent("ui/new_tigerMachine_view.json"), _tier(prize.id()) {}

void TigerMachine::fill() {
    for (const auto* path : {"View/PanL", "View/PanC", "View/PanR"}) {
        const auto window = _widget->child(path);
        window->setClipsChildren(true);
        _reels.emplace_back(window->add<Util::UIImageScroll>())->setPosition(REEL_OFFSET);
    }
    _widget->child<pf::Widget>("View/BtnStar")->setOnTap(makeHandle(&TigerMachine::spin));
    _widget->child<pf::Widget>("View/BtnClose")->setOnTap(makeHandle(&TigerMachine::finalize));
    if (needAuto()) spin();
}

void TigerMachine::finalize() {
    // The reels are ended while the panel that holds them still stands. Emptying the list first
    // means that a second call finds no reel to end.
    for (const auto& reel : std::exchange(_reels, {})) reel->finalize();
    PanelEvent::finalize();
}

std::array<int, TigerMachine::REEL_COUNT> TigerMachine::randomNums(int tier) {
    std::vector symbols{1, 2, 3, 4, 5, 6};
    // A drawn symbol leaves the list, so later draws cannot repeat it; this keeps the pair from
    // matching the odd one, and the lowest tier's three symbols apart.
    const auto take = [&symbols] {
        const auto drawn = symbols.begin() + (pickOneOf(std::ssize(symbols)) - 1);
        const int symbol = *drawn;
        symbols.erase(drawn);
        return symbol;
    };
    switch (tier) {
        case JACKPOT: return {JACKPOT_SYMBOL, JACKPOT_SYMBOL, JACKPOT_SYMBOL};
        case TRIPLE: {
            // Taken out so that a plain triple cannot look like the jackpot.
            std::erase(symbols, JACKPOT_SYMBOL);
            const int symbol = take();
            return {symbol, symbol, symbol};
        }
        case PAIR: {
            // The place of the odd symbol, 0 to 2: with odd 1, single 5 and pair 2 the reels show
            // 2, 5, 2.
            const int odd = pickOneOf(REEL_COUNT) - 1;
            const int single = take();
            const int pair = take();
            std::array rest{pair, pair, pair};
            rest[odd] = single;
            return rest;
        }
        default: {
            const int left = take();
            const int centre = take();
            return {left, centre, take()};
        }
    }
}

void TigerMachine::spin() {
    // Not enabled again, so a tap cannot start a second spin; _stopped is never reset and counts
    // for one spin.
    _widget->child<pf::Widget>("View/BtnStar")->setEnabled(false);
    for (const auto& reel : _reels) reel->start();
    FightManager::getInstance().net().send31021();
    after(1, &TigerMachine::stopReels);
}

void TigerMachine::stopReels() {
    const auto symbols = randomNums(_tier);
    for (size_t i = 0; i < REEL_COUNT; ++i) _reels[i]->stop(symbols[i], makeHandle(&TigerMachine::onReelStopped));
}

void TigerMachine::onReelStopped() {
    // Called once per reel: the first two calls return, and the third plays the result.
    if (++_stopped < REEL_COUNT) return;
    Util::UITextEffect::play(*_widget, resultPicture(_tier), {.endCb = makeHandle(&TigerMachine::onResultShown)});
}

void TigerMachine::onResultShown() {
    _widget->child("View/BtnStar")->setVisible(false);
    _widget->child("View/BtnClose")->setVisible(true);
    if (needAuto()) finalize();
}

}  // namespace gm::FightSpecialEvent
