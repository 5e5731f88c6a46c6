// The nodes that give a tree its shape.
#include <algorithm>

#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/script.h"
#include "platform/base/error.h"
#include "platform/base/log.h"

namespace gm::Script {
namespace {

using ActionNode::NodeBase;

// Runs children in order, together, in turns for a set time, or only if a unit exists. A container
// sets a child's `finishCb` before starting it, and the child's end comes back through
// `onChildEnd`, where the subclass decides what follows. `_index` is shared but read differently:
// the next child of a queue, the number of ended children of a spawn, the turn of a repeat.
// Finalizing or interrupting a container is passed down to its children.
class Container : public NodeBase {
public:
    void handlePlayEnd() override {
        for (const Node& child : _nodes) child->handlePlayEnd();
    }

    void getResource(ActionNode::Resources& pathList) const override {
        for (const Node& child : _nodes) child->getResource(pathList);
    }

    bool debugChildIsFinal() const override {
        return std::all_of(_nodes.begin(), _nodes.end(), std::mem_fn(&NodeBase::debugChildIsFinal)) &&
               NodeBase::debugChildIsFinal();
    }

protected:
    /// Whatever follows a missing child is left out.
    Container(const char* name, Nodes children) : NodeBase(name), _nodes(std::move(children)) {
        // Cuts from the first null to the end: {a, null, b} keeps only a. The loops over `_nodes`
        // rely on this and use each child unchecked.
        _nodes.erase(std::find(_nodes.begin(), _nodes.end(), nullptr), _nodes.end());
    }

    virtual void onChildEnd() = 0;

    void start(NodeBase& child) {
        child.finishCb = makeHandle([this] {
            // A child can also end because its container was finalized; without this test a queue
            // would answer by starting the next one.
            if (!hasFinal()) onChildEnd();
        });
        startChild(child);
    }

    void onFinalize() override {
        for (const Node& child : _nodes) child->finalize();
    }

    void interruptChildren() override {
        for (const Node& child : _nodes) child->interrupt();
    }

    Nodes _nodes;
    std::size_t _index = 0;
};

class NodeQueue : public Container {
public:
    explicit NodeQueue(Nodes children) : Container("NodeQueue", std::move(children)) {}

private:
    void run() override { onChildEnd(); }

    void onChildEnd() override {
        if (_index < _nodes.size()) {
            // The index moves on before the child starts, because a child that ends at once comes
            // straight back into this method.
            start(*_nodes[_index++]);
        } else {
            finalize();
        }
    }
};

class NodeSpawn : public Container {
public:
    explicit NodeSpawn(Nodes children) : Container("NodeSpawn", std::move(children)) {}

private:
    void run() override {
        // Without children no end would ever be reported, and the spawn would hang.
        if (_nodes.empty()) finalize();
        for (const Node& child : _nodes) start(*child);
    }

    void onChildEnd() override {
        // Counts ends, whatever their order: of three children, the third to end closes the spawn.
        if (++_index == _nodes.size()) finalize();
    }
};

/// The listed children never run themselves: their clones do.
class NodeRepeat : public Container {
public:
    NodeRepeat(double duration, Nodes children) : Container("NodeRepeat", std::move(children)), _duration(duration) {
        const auto repeatable = [](const Node& child) { return !child->hasFinal() && child->clone(); };
        // The test makes a trial clone and discards it. A child that has already ended is dropped
        // as well.
        if (std::erase_if(_nodes, std::not_fn(repeatable)) > 0) {
            pf::report("ActionNode.NodeRepeat 警告，当前节点不支持克隆操作");
        }
    }

    void handlePlayEnd() override {}
    /// Its listed children never run, so only the repeat itself is asked.
    bool debugChildIsFinal() const override { return NodeBase::debugChildIsFinal(); }

private:
    void run() override {
        // The timer alone ends a repeat, even in the middle of a child. With no child left it is a
        // plain wait.
        finishAfter(_duration);
        if (!_nodes.empty()) onChildEnd();
    }

    void onChildEnd() override {
        // Two children take turns as 0, 1, 0, 1. Each turn needs a fresh clone, since a node that
        // has ended is not played again.
        _curNode = _nodes[_index++ % _nodes.size()]->clone();
        start(*_curNode);
    }

    void onFinalize() override {
        // The running clone is not in `_nodes`, so the base class would not reach it.
        if (_curNode) _curNode->finalize();
        Container::onFinalize();
    }

    void interruptChildren() override {
        Container::interruptChildren();
        if (_curNode) _curNode->interrupt();
    }

    double _duration;
    Node _curNode;
};

class NodeIfTargetExist : public NodeBase {
public:
    NodeIfTargetExist(Key target, Node child)
        : NodeBase("NodeIfTargetExist"), _target(std::move(target)), _node(std::move(child)) {}

private:
    void run() override {
        // Asked at the moment of the run, so a unit made earlier in the play counts. With no unit
        // or no child the node ends at once and a sequence moves on.
        if (!_node || !findUnit(_target)) {
            finalize();
            return;
        }
        // The child's end is directly the end of this node.
        _node->finishCb = finisher();
        startChild(*_node);
    }

    void interruptChildren() override {
        if (_node) _node->interrupt();
    }

    Key _target;
    Node _node;
};

class NodeDelay : public NodeBase {
public:
    explicit NodeDelay(double time) : NodeBase("NodeDelay"), _time(time) {}

private:
    void run() override {
        // A zero or negative time ends within the same call and sets no timer.
        if (_time > 0) {
            finishAfter(_time);
        } else {
            finalize();
        }
    }

    double _time;
};

class NodeTest : public NodeBase {
public:
    // Logs already while the tree is built, so "ctor" shows up even for a node that never runs.
    explicit NodeTest(std::string label) : NodeBase("NodeTest"), _label(std::move(label)) { print("ctor"); }

private:
    void run() override {
        print("execute");
        finalize();
    }

    void onFinalize() override { print("finalize"); }
    void interruptChildren() override { print("interrupt"); }
    void print(const std::string& step) const { pf::log("ActionNode.NodeTest", step + " " + _label); }

    std::string _label;
};

}  // namespace

Node seq(Nodes children) {
    return std::make_shared<NodeQueue>(std::move(children));
}

Node spawn(Nodes children) {
    return std::make_shared<NodeSpawn>(std::move(children));
}

Node repeatFor(double duration, Nodes children) {
    return std::make_shared<NodeRepeat>(duration, std::move(children));
}

Node ifTarget(Key target, Node child) {
    return std::make_shared<NodeIfTargetExist>(std::move(target), std::move(child));
}

Node delay(double time) {
    return std::make_shared<NodeDelay>(time);
}

Node trace(std::string label) {
    return std::make_shared<NodeTest>(std::move(label));
}

}  // namespace gm::Script
