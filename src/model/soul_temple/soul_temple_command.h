// The messages of the soul temple. After each accepted request the server sends the whole state again.
#pragma once

#include "framework/command.h"
#include "model/soul_temple/soul_temple_records.h"

namespace p39 {
class sc_39110;
class sc_39116;
}  // namespace p39

namespace gm {

class SoulTempleDataProxy;

class SoulTempleCommand : public fw::Command {
public:
    explicit SoulTempleCommand(SoulTempleDataProxy& proxy);
    void initialize() override;

    void send39110() { sendNoDataCmd(39110); }              ///< the state
    void send39111(int index);                              ///< fight a wave, 1 to 3
    void send39112() { sendNoDataCmd(39112); }              ///< open the box
    void send39113() { sendNoDataCmd(39113); }              ///< sweep
    void send39114() { sendNoDataCmd(39114); }              ///< reset
    void send39115(const SoulTempleBuffVo::ByType& stars);  ///< allot the new stars, and climb
    void send39116() { sendNoDataCmd(39116); }              ///< the ranking
    void send39117(const SoulTempleBuffVo::ByType& stars);  ///< allot the old ones anew

private:
    void onProto39110(const p39::sc_39110& state);
    void onProto39116(const p39::sc_39116& answer);

    SoulTempleDataProxy& _proxy;
};

}  // namespace gm
