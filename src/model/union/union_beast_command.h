// The messages of the guild beast, which everyone fosters and the king guild may hire.
#pragma once

#include "framework/command.h"

namespace p36 {
class sc_36100;
class sc_36102;
}  // namespace p36

namespace gm::Union {

class UnionDataProxy;
struct UnionBeastVo;

class UnionBeastCommand : public fw::Command {
public:
    explicit UnionBeastCommand(UnionDataProxy& proxy);
    void initialize() override;

    void send36100() { sendNoDataCmd(36100); }  ///< its state
    void send36101(int type);                   ///< foster it
    void send36102() { sendNoDataCmd(36102); }  ///< hire it

private:
    void handle36100(const p36::sc_36100& answer);
    void handle36102(const p36::sc_36102& answer);

    UnionBeastVo& _beast;
};

}  // namespace gm::Union
