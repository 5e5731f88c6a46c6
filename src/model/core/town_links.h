// What features may know and ask of the town's two permanent views.
#pragma once

#include "framework/binding/property.h"
#include "framework/runtime.h"

namespace gm {

/// The view "SceneView" is one: the walking guide passes its own touches on through it. Points are the screen's.
class GroundTouches {
public:
    /// A finger that strays less than this along the ground is still tapping.
    static constexpr double DRAG_THRESHOLD = 16;

    virtual ~GroundTouches() = default;

    virtual void onTouchBegan(double x, double y) = 0;
    virtual void onTouchMoved(double x, double y) = 0;
    /// A touch that was no drag walks the player there.
    virtual void onTouchEnded(double x, double y) = 0;
};

struct MainButtonBar : fw::Singleton<MainButtonBar> {
    /// Whether the main view's row of function buttons is folded out along the bottom of the screen.
    fw::Property<bool> isExtend{true};
};

}  // namespace gm
