// A caption picture from "paneltext/" that plays a few animation steps and removes itself.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/nodes/node.h"

namespace pf {
class Image;
}
namespace gm::Plugin {
class Effect;
}

namespace gm::Util {

struct TextEffectOptions {
    /// Steps, a second apart: "s2b" grows in, "b2s" shrinks in, "hide" fades out, and any other rises and fades.
    std::string style = "s2b,hide";
    std::string effectId{};              ///< Played once behind the caption.
    std::optional<pf::Vec2> position{};  ///< The middle of the screen without one.
    std::function<void()> endCb{};
    double time = 0.2;  ///< Of each step.
};

class UITextEffect {
public:
    /// `file` is the picture's name without folder and ending. Keep the result only to cut the caption short.
    static std::shared_ptr<UITextEffect> play(pf::Node& parent, const std::string& file,
                                              TextEffectOptions options = {});

    /// Ends the caption at once and calls `endCb`; only the first call does anything.
    void finalize();

private:
    std::weak_ptr<pf::Image> _image;
    std::shared_ptr<Plugin::Effect> _eft;
    std::function<void()> _endCb;
};

}  // namespace gm::Util
