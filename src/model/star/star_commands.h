// The line-up's two commands: one mirrors the line-ups for the whole run, one moves fighters while the screen is open.
#pragma once

#include "framework/command.h"

namespace p19 {
class sc_19000;
class sc_19001;
}  // namespace p19

namespace gm {

struct MatrixMove;

namespace Star {

class StarMapCommand : public fw::Command {
public:
    StarMapCommand();
    void initialize() override;

private:
    void handleProtocolId19000(const p19::sc_19000& lineUps);
};

}  // namespace Star

/// A state command, which the line-up screen adds. An accepted move shows with the line-ups that follow it.
class StarPanelCommand : public fw::Command {
public:
    StarPanelCommand();
    void initialize() override;

private:
    void onMoveMatrix(const MatrixMove& move);
    void handleProtocolId19001(const p19::sc_19001& answer);
};

}  // namespace gm
