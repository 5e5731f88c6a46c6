// The fixture of screens' behaviour tests: the whole game, signed in and standing in town, on the scripted peer.
#pragma once

#include "support/ui/ui_test.h"

namespace test {

/// Every port, screen, proxy and command is the real one. The player is that of `PlayerTest`, at x 1500 of the first
/// town. The opening requests have gone out unanswered, and have been forgotten with the events so far.
class TownTest : public UiTest {
public:
    static constexpr int FIRST_TOWN = 710001;
    static constexpr int START_X = 1500;

    explicit TownTest(const RuntimeOptions& options = {});

    /// Opens every feature, without the announcements.
    void openAllSystems();
    /// As the server moves the player; the loading screen is skipped.
    void enterMap(int mapId, int x = START_X);
    /// Where the own player's figure and name are drawn on the screen.
    static std::vector<pf::Rect> ownPlayerBoxes();

    /// The ids of the requests that entering the town sent.
    std::vector<int> openingRequests;
};

/// The same with real pixels, for `saveToGallery`.
class TownGalleryTest : public GalleryWindow, public TownTest {
public:
    TownGalleryTest() : TownTest({.window = &window}) {}
};

}  // namespace test
