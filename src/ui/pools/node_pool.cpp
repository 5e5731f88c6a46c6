/*
 * Keeps two maps: idle nodes, which the pool owns in a queue per key, and loans, which it holds
 * weakly so as not to keep them alive. A node enters the loans through handOut(), moves to the
 * idle queue in giveBack(), and leaves it by being taken again or dropped by collect().
 */
#include "ui/pools/node_pool.h"

#include "framework/timer/timer_manager.h"
#include "platform/base/log.h"

namespace fw {
namespace {

constexpr std::int64_t LEAK_SECONDS = 3 * 60 * 60;

}  // namespace

NodePool::NodePool(Rules rules)
    : _rules(std::move(rules)), _collector([this] { collect(); }, _rules.collectMinutes * 60) {}

pf::NodePtr NodePool::takeIdleNode(const std::string& key) {
    const auto idle = _idle.find(key);
    // A key whose nodes are all lent out keeps an empty queue.
    if (idle == _idle.end() || idle->second.empty()) return nullptr;
    pf::NodePtr node = std::move(idle->second.front());
    idle->second.pop_front();
    // Every pool puts back the whole look, so a reused node shows nothing of the screen that gave it back.
    node->setVisible(true);
    node->setPosition(0, 0);
    node->setScale(1);
    node->setRotation(0);
    node->setZOrder(0);
    node->setColor(pf::colors::White);
    node->setOpacity(255);
    node->setGrey(false);
    return node;
}

void NodePool::handOut(const std::string& key, const pf::NodePtr& node) {
    _collector.fire();
    _inUse[node] = {key, TimerManager::getInstance().curTime()};
}

void NodePool::giveBack(const pf::NodePtr& node) {
    if (node) node->removeFromParent();
    const auto loan = _inUse.find(node);
    // A second return of the same node also ends here, since the first erased its loan; so it is
    // not queued twice.
    if (loan == _inUse.end()) {
        if (_rules.warnsOfStrangers) pf::log(_rules.tag, "the object's origin is not recognised; memory may leak");
        return;
    }
    node->stopAllActions();
    _idle[loan->second.key].push_back(node);
    // Erased last, because the line above reads the key from the loan.
    _inUse.erase(loan);
}

void NodePool::collect() {
    _idle.clear();
    // These nodes ended with their last owner and were not given back.
    std::erase_if(_inUse, [](const auto& entry) { return entry.first.expired(); });
    if (!_rules.warnsOfLeaks) return;
    const std::int64_t now = TimerManager::getInstance().curTime();
    for (const auto& [node, loan] : _inUse) {
        if (now - loan.since > LEAK_SECONDS) pf::log(_rules.tag, "in use for hours, memory may leak: " + loan.key);
    }
}

}  // namespace fw
