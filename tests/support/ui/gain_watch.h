// What the tests of the floating gains read: the gains still showing, and what a screen shows that they must leave
// clear.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/nodes/node.h"

namespace test {

class TestRuntime;
using Boxes = std::vector<std::pair<std::string, pf::Rect>>;

struct ShownGain {
    std::string words;
    pf::Rect plate;
};

/// The gains on the float layer that have not faded out, oldest first: their words and their plates.
std::vector<ShownGain> shownGains();

/// Each label with words and each button under `root` that shows, by its words or its name, where it can be seen.
Boxes wordsAndButtons(const pf::Node& root);

/// Runs that long in steps of 0.1 s, and expects at each step the plate of every gain showing to leave clear every box
/// that `seen` gives then. Answers the words of the gains that showed.
std::set<std::string> expectGainsClearOf(TestRuntime& game, const std::function<Boxes()>& seen, double seconds);

/// Runs that long in steps of 0.1 s, and expects at each step every toast on the float layer that has not faded out,
/// words and plate, to leave clear every box of `seen`. Answers how many times a toast showed.
int expectToastsClearOf(TestRuntime& game, const Boxes& seen, double seconds);

/// Whether the two boxes share more than an edge.
bool meet(const pf::Rect& one, const pf::Rect& other);

}  // namespace test
