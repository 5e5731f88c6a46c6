/*
 * Visits a fixed list of screens, opening each, drawing it and closing it through a button found
 * by its name. The close button is not listed per screen: the view's tree is searched for tappable
 * controls, and their names are matched against a ranked list of words. Opening and closing wait
 * up to a limit and throw with the screen's name, so the tour stops at the first failure. Message
 * boxes are answered before each drawn frame, but not during those waits.
 */
#include "support/app/feature_tour.h"

#include <algorithm>
#include <cctype>

#include "framework/view.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "pilot/pilot.h"
#include "platform/base/error.h"
#include "platform/widgets/widget.h"
#include "ui/dialogs/message_box.h"

namespace test {
namespace {

constexpr double LONGEST_OPENING_SECONDS = 20;
constexpr double LONGEST_CLOSING_SECONDS = 3;
constexpr int FRAMES_IN_TOWN_AFTER = 10;

/// The words that name a control leading out of its screen, the likeliest first.
constexpr std::string_view CLOSE_WORDS[] = {"close", "back", "return", "exit"};
/// Parts of names that contain a word above and still lead nowhere.
constexpr std::string_view NOT_CLOSING[] = {"background", "backdrop", "backpic", "back_bg"};

std::string lowered(std::string text) {
    // Taking the character as unsigned matters: std::tolower is undefined for negative values,
    // which bytes outside ASCII can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool namedFor(const pf::Node& node, std::string_view word) {
    const std::string name = lowered(node.name());
    // An excluded part rules out the whole name, whichever word is asked for: "btn_background"
    // contains "back" but is refused, and so would be "background_close".
    if (std::ranges::any_of(NOT_CLOSING, [&](auto part) { return name.find(part) != std::string::npos; })) {
        return false;
    }
    return name.find(word) != std::string::npos;
}

/// The controls that a finger could tap now, bottom first.
void collectControls(const pf::NodePtr& node, std::vector<pf::NodePtr>& controls) {
    // A hidden node ends the search of its whole branch, since its children cannot be seen either.
    if (!node->isVisible()) return;
    if (const auto* widget = dynamic_cast<const pf::Widget*>(node.get());
        widget && widget->takesTouches() && widget->hasTapHandler()) {
        // A control with no visible area is left out, but its children are still searched.
        const pf::Rect box = pilot::visibleBox(*widget);
        if (box.width > 0 && box.height > 0) controls.push_back(node);
    }
    for (const pf::NodePtr& child : node->children()) collectControls(child, controls);
}

/// The topmost control of the view that leads out of it, or null.
pf::NodePtr closeButtonOf(const fw::View& view) {
    std::vector<pf::NodePtr> controls;
    collectControls(view.getLayer(), controls);
    // The word's rank outweighs the position: a control named "close" wins over one named "back"
    // that lies above it. Among controls matching the same word, the search from the end of the
    // list takes the topmost, as parents and earlier siblings were collected first.
    for (const std::string_view word : CLOSE_WORDS) {
        const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                        [&](const pf::NodePtr& control) { return namedFor(*control, word); });
        if (found != controls.rend()) return *found;
    }
    return nullptr;
}

/// Answers a box as a player who stays where he is: "no" where it offers a choice, else its one button. The mine
/// war's call to arms comes during the tour, and a player who declines it is back in a bare town.
bool answerBox() {
    const pf::NodePtr box = gm::Common::MessageBox::getLayer();
    // With no box, a hidden one, or one showing neither button, nothing is tapped and the answer
    // is false; the next frame tries again.
    if (!box || !box->isVisible()) return false;
    const auto cancel = pilot::findOnScreen("btn_cancel", box.get());
    const auto ok = pilot::findOnScreen("btn_ok", box.get());
    if (!cancel && !ok) return false;
    pilot::tap(cancel ? *cancel : *ok);
    return true;
}

}  // namespace

void drawTourFrames(pilot::Pilot& client, int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Answered before the step, so that the step already handles the tap.
        answerBox();
        client.step();
        client.draw();
    }
}

void openStop(pilot::Pilot& client, const TourStop& stop) {
    if (stop.tap.empty()) {
        client.open(stop.view);
    } else {
        pilot::tap(stop.tap);
    }
    // The wait is needed on both ways in, since neither the route nor the tap tells here whether
    // the view has opened.
    if (!client.stepUntil([&] { return client.isOpen(stop.view); }, LONGEST_OPENING_SECONDS)) {
        // Lists what is open instead, which shows whether another view came up in place of the
        // expected one.
        std::string open;
        for (const auto& view : client.views()) open += " " + view;
        throw pf::Error("the tour's " + stop.view + " did not open; open views:" + open);
    }
}

void closeStop(pilot::Pilot& client, const TourStop& stop) {
    const auto view = fw::getViewByName(stop.view);
    // A view that is no longer there is reported in the same way as one without a matching button,
    // as both leave the pointer null.
    const auto button = view ? closeButtonOf(*view) : nullptr;
    if (!button) throw pf::Error("the tour's " + stop.view + " shows no close button");
    pilot::tap(*button);
    if (!client.stepUntil([&] { return !client.isOpen(stop.view); }, LONGEST_CLOSING_SECONDS)) {
        throw pf::Error("the tour's " + stop.view + " did not close on a tap on " + button->name());
    }
}

const std::vector<TourStop>& featureTour() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. An empty second field means opening by route.
    static const std::vector<TourStop> STOPS = {
        {"HeroListView", "slot/hero"},
        {"Star.StarMainView", "slot/line_up"},
        {"EquipMainView", "slot/forge"},
        {"Compound.MainView", "slot/compound"},
        {"Armory.ArmoryView", "slot/armory"},
        {"Gift.GiftView", "slot/gifts"},
        {"Activity.ActivityView", "slot/activities"},
        {"Task.TaskRiskView", "slot/handbook"},
        {"UniversalShopPanel", "slot/mall"},
        {"TeamPlatformView", "slot/team"},
        {"FriendView", "slot/friends"},
        {"EmailView", "slot/mail"},
        {"GMMailView", "slot/feedback"},
        {"SystemOption.SystemOptionView", "slot/settings"},
        {"VipView", "player/vip"},
        {"ArenaView", ""},
        {"AppleGarden.MainView", ""},
        {"HotelMainView", ""},
        {"HuntersHallView", ""},
        {"BurningCrusadeView", ""},
        {"HeroRoadView", ""},
        {"Market.MarketView", ""},
        {"Marry.ConsoleView", ""},
        {"SoulTempleView", ""},
        {"UndertownView", ""},
        {"Charge.ChargeView", ""},
        {"Chitchat.ChitchatView", ""},
    };
    return STOPS;
}

void tourTheFeatures(pilot::Pilot& client, int frames) {
    for (const TourStop& stop : featureTour()) {
        // One frame first, so that a box already waiting is answered before the next screen is
        // opened.
        drawTourFrames(client, 1);
        openStop(client, stop);
        drawTourFrames(client, frames);
        closeStop(client, stop);
        drawTourFrames(client, FRAMES_IN_TOWN_AFTER);
    }
}

}  // namespace test
