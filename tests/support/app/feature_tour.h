// One screen of each feature, opened from town as a player opens it (a tap on the town's button where it has one,
// else its route, as a link or a table's jump opens it), drawn a few frames and closed by a tap on its own close
// button; whatever box the server pops up on the way is answered as a player who stays in town answers it.
#pragma once

#include <string>
#include <vector>

namespace pilot {
class Pilot;
}

namespace test {

struct TourStop {
    std::string view;  ///< The view that must open.
    std::string tap;   ///< The town's control that opens it; empty to open it by route.
};

/// The screens of the tour, in the order visited.
const std::vector<TourStop>& featureTour();

/// Opens the stop's screen, stepping until it is open; throws when it does not open.
void openStop(pilot::Pilot& client, const TourStop& stop);
/// Closes it by a tap on its own close button, stepping until it is closed; throws when it does not close.
void closeStop(pilot::Pilot& client, const TourStop& stop);
/// Steps and draws that many frames, answering any box that pops up as the tour does.
void drawTourFrames(pilot::Pilot& client, int count);

/// Visits every stop, drawing `frames` frames on each and a few in town after it, and ends back in the bare town.
/// Throws, naming the screen, when one does not open or its close button does not close it.
void tourTheFeatures(pilot::Pilot& client, int frames);

}  // namespace test
