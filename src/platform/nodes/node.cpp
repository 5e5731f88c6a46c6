// The node's tree, life and actions; node_space.cpp has its geometry and drawing.
#include "platform/nodes/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/actions/motion.h"
#include "platform/actions/scheduler.h"
#include "platform/base/error.h"
#include "platform/engine.h"

namespace pf {
namespace {

/// Counts across engines, since a leak shows only after its engine is gone.
int& liveNodes() {
    static int count = 0;
    return count;
}

void insertByZOrder(std::vector<NodePtr>& nodes, NodePtr node) {
    // Finds the place behind all equals, so a newcomer is drawn last among its depth: a 0 put into
    // 0, 0, 1 lands at index 2. The list must be sorted already.
    const auto place = std::upper_bound(nodes.begin(), nodes.end(), node->zOrder(),
                                        [](int z, const NodePtr& other) { return z < other->zOrder(); });
    nodes.insert(place, std::move(node));
}

NodePtr takeOut(std::vector<NodePtr>& nodes, const Node* node) {
    // Searched from the back, where `removeAllChildren` takes its nodes. The node must be in the
    // list, as the result is used unchecked.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const NodePtr& n) { return n.get() == node; });
    NodePtr taken = std::move(*found);
    nodes.erase(std::next(found).base());
    return taken;
}

}  // namespace

/// What most nodes never have.
struct Node::Extras {
    struct Listener {
        int id;
        NodeEvent event;
        std::function<void()> callback;
    };

    // Weak, so this list keeps no run alive. Ended runs may linger here until the next
    // `runAction`, which is why `countRuns` skips them.
    std::vector<std::weak_ptr<ActionRun>> runs;
    std::vector<Listener> listeners;
    int lastListenerId = 0;
    std::vector<std::shared_ptr<void>> kept;

    int countRuns(std::optional<int> tag) const {
        return static_cast<int>(std::count_if(runs.begin(), runs.end(), [&](const auto& weak) {
            const auto run = weak.lock();
            return run && !run->isStopped() && (!tag || run->tag() == *tag);
        }));
    }
};

Node::Node() {
    ++liveNodes();
}

// The base is built afresh, so the copy gets its own shared ownership. Parent, lists, extras,
// pause and running state start at their defaults.
Node::Node(const Node& other) : enable_shared_from_this(), _props(other._props), _wantsFrames(other._wantsFrames) {
    ++liveNodes();
}

Node::~Node() {
    stopAllActions();
    // Others may still hold these nodes, so their raw parent pointers must not outlive this node.
    for (const NodePtr& node : _parts) node->_parent = nullptr;
    for (const NodePtr& node : _children) node->_parent = nullptr;
    --liveNodes();
}

int Node::liveCount() {
    return liveNodes();
}

Node::Extras& Node::extras() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

NodePtr Node::clone() const {
    NodePtr copy = cloneSelf();
    // Parts are not copied here; a class that has some makes them again in `cloneSelf`, as
    // `ClipNode` does with its stencil.
    for (const NodePtr& node : children()) copy->addChild(node->clone());
    copy->onCloned(*this);
    return copy;
}

NodePtr Node::cloneSelf() const {
    return NodePtr(new Node(*this));
}

std::string Node::path() const {
    const std::string above = _parent ? _parent->path() : "";
    // The slash appears only between two non-empty pieces: "a", an unnamed node and "b" give
    // "a/b".
    return above.empty() || name().empty() ? above + name() : above + "/" + name();
}

void Node::addChild(NodePtr child) {
    attach(std::move(child), Role::Child);
}

void Node::addChild(NodePtr child, int zOrder) {
    // A node that has a parent is about to be refused by `attach`, so its depth there stays
    // untouched.
    if (child && !child->_parent) child->setZOrder(zOrder);
    attach(std::move(child), Role::Child);
}

void Node::addPart(NodePtr part, int zOrder) {
    if (part && !part->_parent) part->setZOrder(zOrder);
    attach(std::move(part), Role::Part);
}

void Node::attach(NodePtr node, Role role) {
    if (!node) throw Error(fmt::format("cannot add a null node to '{}'", path()));
    if (node->_parent) throw Error(fmt::format("cannot add '{}' to '{}': it has a parent", node->path(), path()));
    // The node has no parent at this point, so this catches only this node itself or the root of
    // its tree.
    if (isInside(*node)) throw Error(fmt::format("cannot add '{}' to its own subtree", node->path()));
    // `insertByZOrder` searches by halves and needs a sorted list.
    keepInOrder();
    // Parent and role come before `siblings()`, which uses both to choose the list.
    node->_parent = this;
    node->_role = role;
    node->_arrival = ++_lastArrival;
    insertByZOrder(node->siblings(), node);
    if (role == Role::Child) onChildAdded(*node);
    // `onChildAdded` and the enter handlers may move the node elsewhere, so its parent is checked
    // before each step. Under a parent whose transition is still on, the node gets `Entered`
    // later, with the parent.
    if (_running && node->_parent == this) node->enterTree();
    if (_entered && node->_parent == this) node->finishEnteringTree();
}

std::vector<NodePtr>& Node::siblings() const {
    return _role == Role::Part ? _parent->_parts : _parent->_children;
}

std::vector<NodePtr> Node::partsAndChildren() const {
    keepInOrder();
    std::vector<NodePtr> all = _parts;
    all.insert(all.end(), _children.begin(), _children.end());
    return all;
}

void Node::sortByZOrder() const {
    const auto before = [](const NodePtr& one, const NodePtr& other) {
        // `std::sort` does not keep equals in order, so the arrival number decides. Both lists
        // draw it from one counter of the parent, which makes it unique among siblings.
        return one->zOrder() != other->zOrder() ? one->zOrder() < other->zOrder() : one->_arrival < other->_arrival;
    };
    std::sort(_children.begin(), _children.end(), before);
    std::sort(_parts.begin(), _parts.end(), before);
    _outOfOrder = false;
}

void Node::removeFromParent(Cleanup cleanup) {
    Node* const parent = _parent;
    if (!parent) return;
    // Keeps the node alive to the end of this call even when there is no engine to hold it longer.
    const NodePtr self = shared_from_this();
    if (Engine* engine = Engine::currentOrNull()) engine->releaseLater(self);
    // Runs while the parent is still set, so exit handlers can look up the tree.
    exitTree();
    if (_parent != parent) return;  // An exit handler has taken it off already.
    if (cleanup == Cleanup::StopActions) stopTreeActions();
    takeOut(siblings(), this);
    _parent = nullptr;
    if (_role == Role::Child) parent->onChildRemoved(*this);
}

void Node::removeAllChildren() {
    // A copy, since each removal changes the list. An exit handler may take off siblings that are
    // still to come, hence the parent check.
    const std::vector<NodePtr> leaving = children();
    for (auto node = leaving.rbegin(); node != leaving.rend(); ++node) {
        if ((*node)->_parent == this) (*node)->removeFromParent();
    }
}

void Node::removeChildByName(std::string_view name) {
    if (const NodePtr node = childByName(name)) node->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (const NodePtr node = childByTag(tag)) node->removeFromParent();
}

void Node::setZOrder(int zOrder) {
    // Setting the same depth again changes nothing, not even the order. A real change counts as a
    // new arrival: of A, B, C at 0, moving A to 1 and back to 0 gives B, C, A.
    if (std::exchange(_props.zOrder, zOrder) == zOrder || !_parent) return;
    _arrival = ++_parent->_lastArrival;
    _parent->_outOfOrder = true;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->isInside(ancestor));
}

NodePtr Node::childByName(std::string_view name) const {
    for (const NodePtr& node : children()) {
        if (node->name() == name) return node;
    }
    return nullptr;
}

NodePtr Node::childByTag(int tag) const {
    for (const NodePtr& node : children()) {
        if (node->tag() == tag) return node;
    }
    return nullptr;
}

NodePtr Node::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const NodePtr first = childByName(path.substr(0, slash));
    // The first child of that name settles the search: if the rest of the path fails below it,
    // neither a namesake nor an unnamed child is tried.
    if (first) return slash == path.npos ? first : first->findPath(path.substr(slash + 1));
    // As in `path()`, a node without a name, such as a scroll view's content, is no step of a path.
    for (const NodePtr& node : children()) {
        // The unnamed child gets the whole path, as it uses up no step: "info/title" is found
        // through an unnamed node that holds "info".
        if (NodePtr found = node->name().empty() ? node->findPath(path) : nullptr) return found;
    }
    return nullptr;
}

NodePtr Node::findDescendant(std::string_view name) const {
    for (const NodePtr& node : children()) {
        if (node->name() == name) return node;
        if (NodePtr found = node->findDescendant(name)) return found;
    }
    return nullptr;
}

void Node::throwMissingChild(std::string_view childPath) const {
    // A path that is found here can have failed only at the cast in `findChild`.
    throw Error(
        fmt::format("'{}' in '{}' is {}", childPath, path(), findPath(childPath) ? "of another kind" : "missing"));
}

ActionHandle Node::runAction(const Action& action, int tag) {
    auto run = std::make_shared<ActionRun>(*this, action, tag);
    Engine::current().scheduler().add(run);
    // Drops the records of runs that are gone, so the list does not grow with every action ever
    // started.
    std::erase_if(extras().runs, [](const auto& old) { return old.expired(); });
    extras().runs.push_back(run);
    return ActionHandle(run);
}

void Node::stopAllActions() {
    if (!_extras) return;
    for (const auto& run : _extras->runs) ActionHandle(run).stop();
    _extras->runs.clear();
}

void Node::stopActionsByTag(int tag) {
    if (!_extras) return;
    for (const auto& weak : _extras->runs) {
        // Stopped runs stay listed; `countRuns` leaves them out by their stopped flag.
        if (const auto run = weak.lock(); run && run->tag() == tag) run->stop();
    }
}

void Node::stopTreeActions() {
    stopAllActions();
    for (const NodePtr& node : _parts) node->stopTreeActions();
    for (const NodePtr& node : _children) node->stopTreeActions();
}

bool Node::isPaused() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (node->_paused) return true;
    }
    return false;
}

bool Node::hasAction(int tag) const {
    return _extras && _extras->countRuns(tag) > 0;
}

int Node::actionCount() const {
    return _extras ? _extras->countRuns(std::nullopt) : 0;
}

void Node::setFrameCalls(bool wanted) {
    _wantsFrames = wanted;
    // Outside the running scene only the wish is stored, and `enterTree` calls this again to sign
    // up. Switching off just clears the flag.
    if (wanted && _running) Engine::current().scheduler().addFrameCalls(*this);
}

int Node::addListener(NodeEvent event, std::function<void()> listener) {
    // `extras()` creates the record if needed, so the next line can use `_extras` directly. Ids
    // start at 1 and are not reused.
    const int id = ++extras().lastListenerId;
    _extras->listeners.push_back({id, event, std::move(listener)});
    return id;
}

void Node::removeListener(int id) {
    if (_extras) std::erase_if(_extras->listeners, [id](const auto& listener) { return listener.id == id; });
}

void Node::keepAlive(std::shared_ptr<void> object) {
    extras().kept.push_back(std::move(object));
}

void Node::notify(NodeEvent event) {
    if (!_extras) return;
    // Walks a copy, as listeners may add or remove others. One removed by an earlier listener is
    // not called any more, and one added now waits for the next event.
    for (const auto& listener : std::vector(_extras->listeners)) {
        const auto isSame = [&](const auto& other) { return other.id == listener.id; };
        if (listener.event != event || std::none_of(_extras->listeners.begin(), _extras->listeners.end(), isSame))
            continue;
        guarded("node listener", listener.callback);
    }
}

// Handlers may change the tree while these three walk it, so they walk copies and check each node again.

void Node::enterTree() {
    // The flag is set before the walk, so a child attached by a handler meanwhile enters through
    // `attach`, and a second call returns at once.
    if (std::exchange(_running, true)) return;
    setFrameCalls(_wantsFrames);
    for (const NodePtr& node : partsAndChildren()) {
        if (_running && node->_parent == this) node->enterTree();
    }
    // Children and parts have entered by now, so `onEnter` can rely on them. A handler below may
    // have taken this node out again, hence the check.
    if (_running) guarded("entering a node", [this] { onEnter(); });
    if (_running) notify(NodeEvent::Enter);
}

void Node::finishEnteringTree() {
    // Does nothing before `enterTree`, and gives `Entered` only once per stay; `exitTree` resets
    // the flag.
    if (!_running || std::exchange(_entered, true)) return;
    for (const NodePtr& node : partsAndChildren()) {
        if (node->_parent == this) node->finishEnteringTree();
    }
    if (_running) notify(NodeEvent::Entered);
}

void Node::exitTree() {
    // Cleared before the walk, so nodes attached by exit handlers do not enter a tree that is
    // leaving. A node outside the running scene gets no exit events.
    if (!std::exchange(_running, false)) return;
    _entered = false;
    for (const NodePtr& node : partsAndChildren()) {
        if (node->_parent == this) node->exitTree();
    }
    guarded("leaving a node", [this] { onExit(); });
    notify(NodeEvent::Exit);
}

}  // namespace pf
