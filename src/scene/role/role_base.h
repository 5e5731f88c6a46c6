// The base of every figure in the scene: a container at its feet, its components, and the tweens of its look.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace gm::Plugin {
class Armature;
class AttrBar;
class Chat;
class Effect;
class Move;
class NickName;
class Popup;
class Rotation;
}  // namespace gm::Plugin

namespace gm::Role {

using EffectPtr = std::shared_ptr<Plugin::Effect>;

enum class ScaleAxis { BOTH, X, Y };

/// Roles are made by `std::make_shared`. A role's scope ends when it is finalized.
class RoleBase : public fw::Scope {
public:
    using Callback = std::function<void()>;

    static constexpr int MODEL_DEPTH = 100;
    static constexpr int NAME_DEPTH = 101;
    /// The height of a name that stands under the feet.
    static constexpr double NAME_BELOW = -20;

    RoleBase();
    ~RoleBase() override;

    /// Takes the role off the scene; false from the second call on. Its components stay, and ignore what is asked.
    bool finalize();
    bool hasFinal() const { return _hasFinal; }

    const pf::NodePtr& ui() const { return _ui; }
    double x() const { return _ui->x(); }
    double y() const { return _ui->y(); }
    bool moving() const;

    // A kind leaves null what it does not carry.
    std::shared_ptr<Plugin::Armature> plugArmature;
    std::shared_ptr<Plugin::Move> plugMove;
    std::shared_ptr<Plugin::NickName> plugNick;
    std::shared_ptr<Plugin::Chat> plugChat;
    std::shared_ptr<Plugin::AttrBar> plugAttrBar;
    std::shared_ptr<Plugin::Popup> plugPopUp;
    /// Made by whoever first turns the role.
    std::shared_ptr<Plugin::Rotation> pluginRotation;

    /// Shown, and its model not faded to nothing.
    bool visible() const;
    virtual void setVisible(bool visible);
    fw::Signal<> visibleChanged;
    /// Shows the role only while its feet are on the screen.
    void updateVisible();
    /// The same, for the map's current `positionX`, which a pass over many roles reads once.
    void updateVisible(double positionX);

    /// A new effect on the role, at the role's scale. The caller gives it an id and plays it.
    EffectPtr createPlugEffect(int zorder = 0);
    void freePlugEffect(const EffectPtr& effect);
    const std::vector<EffectPtr>& plugEffects() const { return _effects; }

    // Each acts on the model and the effects. `cb` runs on a timer after `time`, even if the role has gone by then.

    /// The axis holds for the effects only, whose other axis goes back to 1.
    void scaleTo(double value, double time = 0, Callback cb = {}, ScaleAxis stype = ScaleAxis::BOTH);
    /// No time is as 0, except to a story role.
    virtual void opacityTo(double opacity, std::optional<double> time = {}, Callback cb = {});
    /// Answers the model's tween, if it is loaded.
    pf::ActionHandle colorTo(pf::Color color, double time = 0, Callback cb = {});

    /// Of the model, or else of the first loaded effect.
    pf::Size getSize() const;
    /// Pops a row of pictures above the role for two seconds.
    void showPopPicList(const std::vector<pf::NodePtr>& picList);

protected:
    /// Releases what only this kind holds.
    virtual void onFinalize() {}

    /// No model is chosen for an empty id.
    void addModel(const std::string& modelId, int depth = MODEL_DEPTH);
    void addNick(const std::string& name, int quality, double y = NAME_BELOW, int depth = NAME_DEPTH);
    void addMovement();
    void addChat(std::optional<double> interval = {});
    /// A playing effect that is not in the effect list, and so keeps its own look. End it with `dropMark`.
    EffectPtr addMark(const std::string& effectId, pf::Vec2 position = {}, int depth = 0);
    static void dropMark(EffectPtr& mark);

    /// Calls after `time`, whatever becomes of the role.
    static void callLater(double time, Callback cb);

private:
    pf::NodePtr _ui;
    std::vector<EffectPtr> _effects;
    double _forcedScale = 1;
    bool _hasFinal = false;
};

}  // namespace gm::Role
