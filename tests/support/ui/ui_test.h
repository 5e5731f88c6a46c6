// The fixtures of the toolkit and of what stands on it: a signed-in player, and prompts that really show.
#pragma once

#include "platform/nodes/node.h"
#include "support/gallery.h"
#include "support/model/model_test.h"

namespace test {

class UiTest : public PlayerTest {
public:
    explicit UiTest(const RuntimeOptions& options = {});

    /// The running state's game layer, to put widgets on.
    pf::Node& stage();

    bool isBoxOpen() const;
    /// Waits for the message box to open, taps the button at that position from the left, and waits for it to close.
    void answerBox(int button);
};

/// The same with real pixels, for `saveToGallery`.
class UiGalleryTest : public GalleryWindow, public UiTest {
public:
    UiGalleryTest() : UiTest({.window = &window}) {}
};

}  // namespace test
