// Tells the player that a round of a server-run battle waits for someone else.
#pragma once

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace gm::FightPlugin {

/// Shows `label` from when the own player has chosen until the round's log arrives. Its sibling for a team member
/// whose unit another client commands is left out: no battle puts the own player out of its control.
class WaitOther : public fw::Scope {
public:
    explicit WaitOther(pf::NodePtr label) : _label(std::move(label)) {}

    void initEvent();

private:
    void evaluate();

    pf::NodePtr _label;
    bool _waiting = false;
};

}  // namespace gm::FightPlugin
