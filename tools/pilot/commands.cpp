/*
 * Carries out one text command on the pilot and answers in JSON. The first word picks the action,
 * and the handlers read their arguments from the same stream, so the order of reads is the order
 * of words. Queries return their data, actions an empty object, and `runCommand` adds "ok".
 * Standard exceptions on the way become an answer with "error", so a failed command does not end
 * the caller's loop.
 */
#include "pilot/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/util/strings.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "pilot/pilot.h"
#include "platform/base/error_log.h"

namespace pilot {
namespace {

using nlohmann::json;

constexpr double LARGEST_NUMBER = 1e6;

double readNumber(std::istream& words) {
    double number = 0;
    // Refuses a missing or malformed number and anything beyond a million either way.
    if (!(words >> number) || std::abs(number) > LARGEST_NUMBER) throw pf::Error("expected a number");
    return number;
}

pf::Vec2 readPoint(std::istream& words) {
    const double x = readNumber(words);
    return {x, readNumber(words)};
}

std::string readRest(std::istream& words) {
    std::string rest;
    // Takes the whole remaining line, so names with spaces need no quotes: "tap New game" looks
    // for "New game".
    std::getline(words, rest);
    rest = fw::trim(rest);
    if (rest.empty()) throw pf::Error("the command needs an argument");
    return rest;
}

/// Where the topmost visible widget that shows the text, or whose name path ends in it, lies on the screen.
json boxOf(std::string_view what) {
    const pf::NodePtr node = findOnScreen(what);
    if (!node) throw pf::Error(fmt::format("nothing visible shows \"{}\"", what));
    const pf::Rect box = visibleBox(*node);
    return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

/// What the command answers with, besides "ok".
json run(Pilot& pilot, const std::string& verb, std::istream& words) {
    if (verb == "views") return {{"views", pilot.views()}};
    if (verb == "texts") return {{"texts", visibleTexts()}};
    if (verb == "errors") return {{"errors", pf::ErrorLog::current().messages()}};
    if (verb == "shot") return {{"draw_calls", pilot.shot(readRest(words))}};
    if (verb == "box") return {{"box", boxOf(readRest(words))}};

    if (verb == "signin") {
        pilot.signIn(readRest(words));
    } else if (verb == "step") {
        pilot.step(readNumber(words));
    } else if (verb == "tap") {
        tap(readRest(words));
    } else if (verb == "tapat") {
        tapAt(readPoint(words));
    } else if (verb == "drag") {
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated and the two points could swap.
        const pf::Vec2 from = readPoint(words);
        // The frames of the drag go through the pilot's own step instead of the engine's.
        drag(from, readPoint(words), [&] { pilot.step(); });
    } else if (verb == "type") {
        type(readRest(words));
    } else if (verb == "open") {
        pilot.open(readRest(words));
    } else {
        throw pf::Error("unknown command: " + verb);
    }
    return json::object();
}

}  // namespace

std::string runCommand(Pilot& pilot, const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    // An empty line leaves the verb empty, which ends as an unknown command.
    words >> verb;
    json answer;
    try {
        answer = run(pilot, verb, words);
        answer["ok"] = true;
    } catch (const std::exception& fault) {
        answer = {{"ok", false}, {"error", fault.what()}};
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, since by default
    // `dump` would throw, here outside the try block.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace pilot
