// The node of the display tree: a place, a size and a look, with children, actions and a life in a scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/color.h"
#include "platform/geometry/geometry.h"
#include "platform/geometry/transform.h"

namespace pf {

class Action;
class ActionRun;
class Node;
class Renderer;
class Scheduler;

using NodePtr = std::shared_ptr<Node>;

/// Makes a node and runs its `initialize`. Every node is made this way.
template <class T = Node, class... Args>
std::shared_ptr<T> make(Args&&... args);

/// Controls an action that was started. It may be dropped, and may outlive the action and the node.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<ActionRun> run) : _run(std::move(run)) {}

    bool isRunning() const;
    void stop() const;
    /// Scales the action's time from now on; 0 holds it.
    void setSpeed(double factor) const;

private:
    std::weak_ptr<ActionRun> _run;
};

enum class NodeEvent : std::uint8_t {
    Enter,    ///< It has joined the running scene.
    Entered,  ///< After `Enter`, once the scene's transition is over.
    Exit,     ///< It has left the running scene.
};

/// Whether taking a node off its parent stops the actions of its whole subtree.
enum class Cleanup : bool { KeepActions, StopActions };

/// Where a node is drawn and in what colour, with all that its ancestors pass on.
struct DrawState {
    Transform transform;  ///< From the node's own space to the screen.
    Color color;          ///< Tint and opacity.
    BlendMode blend = BlendMode::AlphaPremultiplied;
    bool grey = false;
};

/// A node's own space has its origin at the lower left corner of its size. Its position is where its anchor (a
/// fraction of its size) lies in the parent's space; it scales and turns around the anchor.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    /// How many nodes exist, for leak checks.
    static int liveCount();

    template <class T = Node>
    std::shared_ptr<T> shared() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// A copy of the node and its subtree, without parent, actions, listeners and kept objects.
    NodePtr clone() const;
    template <class T>
    std::shared_ptr<T> cloneAs() const {
        return std::dynamic_pointer_cast<T>(clone());
    }

    // Identity

    const std::string& name() const { return _props.name; }
    void setName(std::string name) { _props.name = std::move(name); }
    /// -1 until set.
    int tag() const { return _props.tag; }
    void setTag(int tag) { _props.tag = tag; }
    /// The names from the root down to this node, joined by "/"; nodes without a name are left out.
    std::string path() const;

    // Tree

    /// Throws when the child is null, has a parent already or holds this node.
    void addChild(NodePtr child);
    void addChild(NodePtr child, int zOrder);
    /// Makes a node and adds it.
    template <class T = Node, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto node = make<T>(std::forward<Args>(args)...);
        addChild(node);
        return node;
    }
    /// A removed node lives at least until the end of the frame, so it may remove itself in its own handler.
    void removeFromParent(Cleanup cleanup = Cleanup::StopActions);
    void removeAllChildren();
    /// Both do nothing when there is no such child.
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);

    Node* parent() const { return _parent; }
    /// In drawing order: by z-order, then by arrival. Copy the list before changing the tree in a loop over it.
    const std::vector<NodePtr>& children() const {
        keepInOrder();
        return _children;
    }
    /// The nodes that make up this node's own look; see `addPart`.
    const std::vector<NodePtr>& parts() const {
        keepInOrder();
        return _parts;
    }
    /// True for the node itself too.
    bool isInside(const Node& ancestor) const;

    /// The lookups answer null when nothing matches.
    NodePtr childByName(std::string_view name) const;
    NodePtr childByTag(int tag) const;
    /// Follows a path of direct children's names, such as "frame/info/title".
    NodePtr findPath(std::string_view path) const;
    /// The first node of that name at any depth below, depth first.
    NodePtr findDescendant(std::string_view name) const;
    template <class T = Node>
    std::shared_ptr<T> findChild(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(findPath(path));
    }
    /// As `findChild`, but throws, naming the path, when the node is missing or of another kind.
    template <class T = Node>
    std::shared_ptr<T> child(std::string_view path) const {
        auto found = findChild<T>(path);
        if (!found) throwMissingChild(path);
        return found;
    }

    /// Children below 0 are drawn behind their parent. A change puts the node last among its new equals.
    int zOrder() const { return _props.zOrder; }
    void setZOrder(int zOrder);

    // Geometry

    Vec2 position() const { return _props.position; }
    double x() const { return _props.position.x; }
    double y() const { return _props.position.y; }
    void setPosition(Vec2 position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }

    Size size() const { return _props.size; }
    double width() const { return _props.size.width; }
    double height() const { return _props.size.height; }
    virtual void setSize(Size size);

    /// The lower left corner for plain nodes and layers, the centre for pictures and texts.
    Vec2 anchor() const { return _props.anchor; }
    void setAnchor(Vec2 anchor);

    double scale() const { return _props.scale.x; }
    double scaleX() const { return _props.scale.x; }
    double scaleY() const { return _props.scale.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }

    /// Degrees, clockwise.
    double rotation() const { return _props.rotation; }
    void setRotation(double degrees);
    /// Degrees along x and y.
    Vec2 skew() const { return _props.skew; }
    void setSkew(Vec2 degrees);

    /// Mirrors the node's own look and its parts within its size; children stay as they are.
    bool isFlippedX() const { return _props.flippedX; }
    bool isFlippedY() const { return _props.flippedY; }
    void setFlippedX(bool flipped) { _props.flippedX = flipped; }
    void setFlippedY(bool flipped) { _props.flippedY = flipped; }

    /// From the node's own space to its parent's, and to the screen.
    const Transform& transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const;
    /// Where the anchor is on the screen.
    Vec2 worldPosition() const;
    /// The upright box around the node in its parent's space, and on the screen.
    Rect boundingBox() const { return transform().apply(Rect({}, size())); }
    Rect worldBox() const { return worldTransform().apply(Rect({}, size())); }
    /// Whether a screen point lies within the node's size.
    bool containsWorldPoint(Vec2 world) const;
    /// Whether an ancestor that clips its children cuts that screen point off.
    bool isClippedAt(Vec2 world) const;

    // Look

    bool isVisible() const { return _props.visible; }
    virtual void setVisible(bool visible) { _props.visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;

    /// 0 to 255. Passed on to children unless switched off.
    int opacity() const { return _props.color.a; }
    void setOpacity(double opacity) { _props.color.a = toChannel(opacity); }
    bool cascadesOpacity() const { return _props.cascadeOpacity; }
    void setCascadeOpacity(bool cascade) { _props.cascadeOpacity = cascade; }

    /// A tint; its alpha is ignored. Passed on to children only when switched on.
    Color color() const { return _props.color.withAlpha(255); }
    void setColor(Color color) { _props.color = color.withAlpha(opacity()); }
    bool cascadesColor() const { return _props.cascadeColor; }
    void setCascadeColor(bool cascade) { _props.cascadeColor = cascade; }

    /// Draws the node and its whole subtree in shades of grey.
    bool isGrey() const { return _props.grey; }
    void setGrey(bool grey) { _props.grey = grey; }
    /// Holds for the node's own look and its parts.
    BlendMode blendMode() const { return _props.blend; }
    void setBlendMode(BlendMode mode) { _props.blend = mode; }

    /// Cuts off what the subtree draws outside the node's size.
    bool clipsChildren() const { return _props.clips; }
    void setClipsChildren(bool clips) { _props.clips = clips; }

    // Actions (see "platform/actions/actions.h"). They advance only while the node is in the running scene.

    ActionHandle runAction(const Action& action, int tag = -1);
    void stopAllActions();
    void stopActionsByTag(int tag);
    bool hasAction(int tag) const;
    int actionCount() const;
    /// Holds the actions and frame calls of this node and of everything under it.
    void setPaused(bool paused) { _paused = paused; }
    /// Whether this node or one above it is paused.
    bool isPaused() const;

    // Life

    /// Whether the node is in the running scene.
    bool isRunning() const { return _running; }
    /// Calls the listener at every such event; the id is for `removeListener`.
    int addListener(NodeEvent event, std::function<void()> listener);
    void removeListener(int id);
    /// Holds any object (a subscription, a timer, a row's record) until the node is destroyed.
    template <class T>
    void keep(T object) {
        keepAlive(std::make_shared<T>(std::move(object)));
    }

    /// Draws the subtree.
    void visit(Renderer& renderer, const DrawState& parentState);

protected:
    /// Copies what `clone` copies of a single node: no children and no parts.
    Node(const Node& other);

    /// Runs once, right after construction, when `shared()` works. A clone does not run it.
    virtual void initialize() {}
    /// A class that can be cloned returns a copy of itself; one that does not override this clones as its base.
    virtual NodePtr cloneSelf() const;
    /// Runs on a clone once its children are there: the place to look them up again.
    virtual void onCloned(const Node& /*original*/) {}

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onSizeChanged() {}
    virtual void onChildAdded(Node& /*child*/) {}
    virtual void onChildRemoved(Node& /*child*/) {}
    /// Runs every frame after `setFrameCalls(true)`, while the node is in the running scene.
    virtual void onFrame(double /*dt*/) {}
    void setFrameCalls(bool wanted);

    /// Draws the node's own look, in its own space.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws, in this order: children below 0, `draw`, parts, other children. Override it to wrap them all.
    virtual void drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState);

    /// A part is a piece of the node's own look, such as a button's title. It takes the node's tint, opacity, blend
    /// and flip; lookups, `removeAllChildren` and `clone` pass it over. `removeFromParent` takes it out.
    void addPart(NodePtr part, int zOrder = 0);

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
    friend class Scheduler;
    friend class Stage;

    struct Properties {
        Vec2 position;
        Vec2 anchor;
        Vec2 scale{1, 1};
        Vec2 skew;
        Size size;
        double rotation = 0;
        int zOrder = 0;
        int tag = -1;
        Color color;
        BlendMode blend = BlendMode::AlphaPremultiplied;
        bool visible = true;
        bool flippedX = false;
        bool flippedY = false;
        bool cascadeOpacity = true;
        bool cascadeColor = false;
        bool grey = false;
        bool clips = false;
        std::string name;
    };
    struct Extras;
    enum class Role : std::uint8_t { Child, Part };

    [[noreturn]] void throwMissingChild(std::string_view path) const;
    void keepAlive(std::shared_ptr<void> object);
    Extras& extras();
    void attach(NodePtr node, Role role);
    std::vector<NodePtr>& siblings() const;
    std::vector<NodePtr> partsAndChildren() const;
    /// A change of depth only marks the parent: its lists are sorted again when next read, once for all changes.
    void keepInOrder() const {
        if (_outOfOrder) sortByZOrder();
    }
    void sortByZOrder() const;
    void enterTree();
    void finishEnteringTree();
    void exitTree();
    void stopTreeActions();
    void notify(NodeEvent event);

    Properties _props;
    mutable Transform _transform;
    mutable bool _transformStale = true;
    bool _running = false;
    bool _entered = false;
    bool _paused = false;
    bool _wantsFrames = false;
    bool _listedForFrames = false;
    Role _role = Role::Child;
    mutable bool _outOfOrder = false;
    Node* _parent = nullptr;
    /// When this node last came among its siblings or changed its depth; equal depths are drawn in this order.
    std::uint64_t _arrival = 0;
    std::uint64_t _lastArrival = 0;
    mutable std::vector<NodePtr> _children;
    mutable std::vector<NodePtr> _parts;
    std::unique_ptr<Extras> _extras;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).initialize();
    return node;
}

}  // namespace pf
