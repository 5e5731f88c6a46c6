#include "screens/soul_temple/soul_temple_path.h"

#include <cmath>

namespace gm::SoulTempleMovePath {
namespace {

struct Knot {
    int point;
    double x;
    double y;
    double scale;
};

/// The stands of the three waves lie at points 39, 47 and 50; the walk speeds up between them. Past the stands a
/// floor's waves walk on along the road, behind the rules panel, and out at the left edge: down the screen they would
/// cross the buttons.
constexpr Knot KNOTS[] = {
    {0, 1300, 260, 0.7}, {39, 880, 230, 1}, {47, 660, 230, 1}, {50, 440, 230, 1}, {80, -200, 230, 1}};

std::vector<Util::UICurveMove::PathPoint> draw() {
    std::vector<Util::UICurveMove::PathPoint> path;
    for (std::size_t knot = 0; knot + 1 < std::size(KNOTS); ++knot) {
        const Knot& from = KNOTS[knot];
        const Knot& to = KNOTS[knot + 1];
        for (int point = from.point + 1; point <= to.point; ++point) {
            const double share = static_cast<double>(point - from.point) / (to.point - from.point);
            path.push_back({std::round(from.x + (to.x - from.x) * share), std::round(from.y + (to.y - from.y) * share),
                            from.scale + (to.scale - from.scale) * share});
        }
    }
    return path;
}

}  // namespace

const std::vector<Util::UICurveMove::PathPoint>& PATH() {
    static const auto path = draw();
    return path;
}

}  // namespace gm::SoulTempleMovePath
