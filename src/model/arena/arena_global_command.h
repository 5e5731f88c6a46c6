// The arena's messages that must work with or without its screen: the standing, new records, replays and rewards.
#pragma once

#include "framework/command.h"

namespace p23 {
class sc_23001;
}

namespace gm::Arena {

class ArenaDataProxy;

class ArenaGlobalCommand : public fw::Command {
public:
    ArenaGlobalCommand();
    void initialize() override;

private:
    void onProto23001(const p23::sc_23001& answer);

    ArenaDataProxy& _proxy;
};

}  // namespace gm::Arena
