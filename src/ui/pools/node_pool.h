// The bookkeeping under the display-object pools: idle nodes by key, and the nodes that are handed out.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "framework/timer/timer.h"
#include "platform/nodes/node.h"

namespace fw {

/// A node that is never given back simply ends with its last owner.
class NodePool {
public:
    struct Rules {
        std::string tag;
        double collectMinutes = 0;
        bool warnsOfStrangers = true;
        bool warnsOfLeaks = false;
    };

    explicit NodePool(Rules rules);

    /// The node given back earliest under the key, at the origin with its default scale, tint and opacity; or null.
    template <class T>
    std::shared_ptr<T> takeIdle(const std::string& key) {
        return std::static_pointer_cast<T>(takeIdleNode(key));
    }
    /// Records a node, new or reused, as in use.
    void handOut(const std::string& key, const pf::NodePtr& node);
    /// Detaches the node and stops its actions; keeps it if it came from here.
    void giveBack(const pf::NodePtr& node);
    /// Drops the idle nodes.
    void collect();

private:
    struct Loan {
        std::string key;
        std::int64_t since = 0;
    };

    pf::NodePtr takeIdleNode(const std::string& key);

    Rules _rules;
    std::map<std::weak_ptr<pf::Node>, Loan, std::owner_less<>> _inUse;
    std::map<std::string, std::deque<pf::NodePtr>> _idle;
    Timer _collector;
};

}  // namespace fw
