/*
 * Wraps the client's stepping in waits that throw with the open views and visible texts when time
 * runs out; every waiting method ends in the same await.
 */
#include "support/app/journey.h"

#include <fmt/format.h>

#include "practice_server/core/world.h"
#include "practice_server/server.h"

namespace test {

// Without a server address in the options the journey counts the server as its own, and only then
// does the destructor look through its list of problems.
Journey::Journey(const pilot::Options& options) : Pilot(options), _ownServer(options.server.empty()) {}

Journey::~Journey() {
    if (_ownServer) EXPECT_THAT(server().world().problems(), testing::IsEmpty());
}

void Journey::tap(std::string_view what, double seconds) {
    // Waiting first means that the tap has something to find.
    await(
        what, [&] { return pilot::findOnScreen(what) != nullptr; }, seconds);
    pilot::tap(what);
    step(0.2);
}

void Journey::awaitText(std::string_view words, double seconds) {
    await(
        words, [&] { return pilot::showsText(words); }, seconds);
}

void Journey::awaitView(std::string_view viewName, double seconds) {
    await(
        viewName, [&] { return isOpen(viewName); }, seconds);
}

void Journey::await(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (stepUntil(condition, seconds)) return;
    throw pf::Error(fmt::format("waited in vain for {}\nviews: {}\ntexts: {}", what, fmt::join(views(), ", "),
                                fmt::join(pilot::visibleTexts(), " | ")));
}

}  // namespace test
