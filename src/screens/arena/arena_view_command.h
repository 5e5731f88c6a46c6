// Carries the requests of the open arena screens to the server, and turns the answers into texts, events and the
// record view. It lives while the arena's main view is open, so the rank and record views work only over it.
#pragma once

#include "framework/command.h"

namespace p23 {
class sc_23002;
class sc_23003;
class sc_23004;
class sc_23005;
class sc_23006;
class sc_23009;
class sc_23010;
}  // namespace p23

namespace gm::Arena {

struct Opponent;

class ArenaViewCommand : public fw::Command {
public:
    static constexpr const char* NAME = "Arena.ArenaViewCommand";

    ArenaViewCommand();
    void initialize() override;

private:
    void onFightEnemy(const Opponent& opponent);
    void onAskRankData(int score);
    void onProto23002(const p23::sc_23002& answer);
    void onProto23003(const p23::sc_23003& answer);
    void onProto23004(const p23::sc_23004& answer);
    void onProto23005(const p23::sc_23005& answer);
    void onProto23006(const p23::sc_23006& answer);
    void onProto23009(const p23::sc_23009& answer);
    void onProto23010(const p23::sc_23010& answer);
};

}  // namespace gm::Arena
