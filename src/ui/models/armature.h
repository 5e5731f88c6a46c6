// The model component: shows the skeletal model of a model id and plays one action at a time, with an end callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/nodes/node.h"
#include "ui/models/model_parts.h"

namespace pf {
class Skeleton;
}

namespace gm::Plugin {

/// Made by `create()`. The component and its container `ui()` live as long as either is held, so one that has been
/// added to a parent needs no other owner. For that reason a callback must not hold its component by `shared_ptr`.
class Armature {
public:
    using Callback = std::function<void()>;

    static constexpr char ACT_STAND[] = "stand";
    static constexpr char ACT_MOVE[] = "move";
    static constexpr char ACT_ATTACK[] = "attack1";
    static constexpr char ACT_ATTACK1[] = "attack2";
    static constexpr char ACT_ATTACK2[] = "attack3";
    static constexpr char ACT_SUFFER[] = "suffer";
    static constexpr char ACT_DIE[] = "die";
    static constexpr char ACT_IDLE[] = "idle";
    static constexpr char ACT_PREPARE[] = "prepare";
    static constexpr char ACT_WATCH[] = "watch";
    static constexpr char ACT_MINE[] = "mine";
    static constexpr char ACT_MINE2[] = "attack2";
    static constexpr char ACT_LUMBER[] = "attack2";

    /// Values for `loop`; any positive one loops.
    static constexpr int LOOP_AS_STORED = -1;
    static constexpr int PLAY_ONCE = 0;
    static constexpr int LOOP_FOREVER = 1;

    static std::shared_ptr<Armature> create() { return createWithContainer<Armature>(); }
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    /// The container that the owner adds to its tree. Its origin is the model's feet, or the effect's centre.
    pf::NodePtr ui() const { return _layer.shared(); }
    /// The loaded skeletal object; null before the first action.
    const std::shared_ptr<pf::Skeleton>& armature() const { return _armature; }

    /// The model id; empty for none. Setting it drops the model shown, and the next action loads the new one.
    const std::string& name() const { return _armatureId; }
    void setName(std::string modelId);
    void setName(int modelId) { setName(std::to_string(modelId)); }
    /// Where names and bubbles go.
    int height() const;
    /// An effect's file, or a model's with "%s" for the part key; and the file that is loaded now.
    const std::string& path() const { return _path; }
    const std::string& curLoadPath() const { return _curLoadPath; }
    /// The action played last.
    const std::string& actionName() const { return _actionName; }

    /// `endCb` runs once: a timer pass after the action has ended, or at once when the request is refused, fails or is
    /// replaced by another. A looping action never ends by itself. Without `replace`, the action that was played last
    /// is not restarted, and `endCb` takes the place of the pending callback.
    void playAction(std::string_view action, int loop = LOOP_AS_STORED, Callback endCb = {}, double rate = 1,
                    bool replace = true);
    void pause();
    void resume();
    void gotoAndPause(int frameIndex);

    // The look of the model inside the container. It survives a change of part or of model.

    /// The offset of model and shadow.
    pf::Vec2 position() const { return _position; }
    void setPosition(pf::Vec2 offset);
    void setPosition(double x, double y) { setPosition({x, y}); }
    double opacity() const { return _opacity; }
    void setOpacity(double opacity);
    /// 1 right, -1 left; any other value is ignored.
    int faceDict() const { return _faceDict; }
    void setFaceDict(int facing);
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    pf::BlendMode blenMode() const { return _blenMode; }
    void setBlenMode(pf::BlendMode mode);

    double scale() const { return _defScale; }
    /// While nothing is loaded both only store the value; `cb` is then not called, except by an immediate turn.
    void scaleTo(double value, double time = 0, Callback cb = {});
    void rotationTo(double degrees, double time = 0, Callback cb = {});

    /// Null before the first action, and for an effect.
    const pf::NodePtr& shadow() const { return _shadow; }
    void setShadowVisible(bool visible);

    /// Gives the skeletal object back, drops the pending callback and, with `remove`, takes the container off its
    /// parent. True the first time.
    bool finalize(bool remove = true);
    bool hasFinal() const { return _hasFinal; }

    double oftScale = 0;       ///< Added to the scale by the next `scaleTo`.
    bool lock = false;         ///< Refuses actions.
    bool poolArmature = true;  ///< To be set before the first load.

protected:
    explicit Armature(pf::Node& container) : _layer(container) {}
    ~Armature() = default;

    template <class Component>
    static std::shared_ptr<Component> createWithContainer() {
        struct Made : Component {
            explicit Made(pf::Node& container) : Component(container) {}
        };
        struct Container : pf::Node {
            Made component{*this};
        };
        const auto container = pf::make<Container>();
        return {container, &container->component};
    }

    void load(const std::string& file);
    void unload();
    void start(std::string_view movement, int loop, double rate);
    void callPendingNow();
    void callPendingLater();

    std::string _path;
    Callback _playEndCb;

private:
    void loadPartOf(std::string_view action);

    pf::Node& _layer;
    std::shared_ptr<pf::Skeleton> _armature;
    pf::NodePtr _shadow;
    std::string _armatureId;
    LoadStyle _loadStyle = LoadStyle::LOAD_STYLE_SMALL;  ///< of `_armatureId`
    std::string _curLoadPath;
    /// The part key of `_curLoadPath`; empty when nothing was loaded by part.
    std::string _curPartKey;
    std::string _actionName;
    pf::Vec2 _position;
    double _defScale = 1;
    double _opacity = 255;
    double _rotation = 0;
    int _faceDict = 1;
    pf::BlendMode _blenMode = pf::BlendMode::AlphaNonPremultiplied;
    pf::ActionHandle _scaleTween;
    pf::ActionHandle _rotationTween;
    bool _hasFinal = false;
};

using ArmaturePtr = std::shared_ptr<Armature>;

}  // namespace gm::Plugin
