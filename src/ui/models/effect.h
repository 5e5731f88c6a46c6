// The effect component: shows one skeletal effect by its id.
//
//     Effect::addTo(*panel, "50063", {120, 80})->play();        // a glow that lasts as long as the panel
//     Effect::addTo(*panel, "50080", {120, 80})->playOnce();    // a flash that removes itself
#pragma once

#include <optional>

#include "framework/scope.h"
#include "ui/models/armature.h"

namespace gm::Plugin {

class Effect : public Armature {
public:
    static std::shared_ptr<Effect> create(std::string effectId = {});
    /// Makes the effect and adds its container to the parent, at that position.
    static std::shared_ptr<Effect> addTo(pf::Node& parent, std::string effectId, pf::Vec2 position = {},
                                         int zOrder = 0);

    /// Setting it loads the effect at once; an empty id only unloads.
    const std::string& effectId() const { return _effectId; }
    void setEffectId(std::string effectId);
    void setEffectId(int effectId) { setEffectId(std::to_string(effectId)); }

    /// `endCb` runs as for `playAction`, or after `duration` seconds if that is sooner; the animation then goes on.
    void play(int loop = LOOP_AS_STORED, Callback endCb = {}, double rate = 1,
              std::optional<double> duration = std::nullopt);
    /// Plays once, finalizes the effect, then calls `endCb`.
    void playOnce(Callback endCb = {}, double rate = 1, std::optional<double> duration = std::nullopt);

    /// Sets only the horizontal scale of the skeletal object, whatever the stored scale and facing.
    void scaleX(double value);

protected:
    explicit Effect(pf::Node& container) : Armature(container) {}

private:
    std::string _effectId;
    fw::Scope _durations;
};

using EffectPtr = std::shared_ptr<Effect>;

}  // namespace gm::Plugin
