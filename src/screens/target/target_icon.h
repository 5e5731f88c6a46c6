// What the main screen's target button shows of the current growth target: a picture and one or two lines.
#pragma once

#include <optional>

#include "model/target/target_state.h"
#include "platform/widgets/label.h"

namespace tables {
struct Target;
}

namespace gm {

/// Dresses a button that has the labels "desc1" and "desc2" and an empty panel "icon". The picture takes no touches
/// of its own, so a tap on it is a tap on the button.
class TargetIcon {
public:
    struct ICON_TYPE {
        enum { FUNCTION = 1, ITEM = 2, SUIT = 3 };
    };

    explicit TargetIcon(pf::NodePtr parent);

    /// Replaces the picture and the glow; null only clears them.
    void setTargetInfo(const tables::Target* target);
    /// Without a state both conditions count as met.
    void updateState(const std::optional<TargetState>& state);
    void showEffect();

private:
    pf::NodePtr makePicture() const;

    pf::NodePtr _parent;
    pf::NodePtr _holder;
    std::shared_ptr<pf::Label> _desc1;
    std::shared_ptr<pf::Label> _desc2;
    double _desc1Y;
    const tables::Target* _target = nullptr;
    bool _awaitsGlow = false;
};

}  // namespace gm
