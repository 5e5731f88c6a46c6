// The messages of the guild battle, in which the guilds fight on one map for the title of king guild.
#pragma once

#include "framework/command.h"
#include "protocol/id64.h"

namespace p30 {
class sc_30101;
class sc_30102;
class sc_30105;
class sc_30106;
class sc_30110;
}  // namespace p30

namespace gm::Union {

class UnionDataProxy;
struct UnionBattleVo;

class UnionBattleCommand : public fw::Command {
public:
    explicit UnionBattleCommand(UnionDataProxy& proxy);
    void initialize() override;

    void send30101() { sendNoDataCmd(30101); }  ///< state and times
    void send30102() { sendNoDataCmd(30102); }  ///< enter the map
    void send30104(Id64 userId);                ///< challenge a player
    void send30104(int monsterId);              ///< challenge a guard
    void send30106();                           ///< the score lists that have changed
    void send30107() { sendNoDataCmd(30107); }  ///< leave the map
    void send30108() { sendNoDataCmd(30108); }  ///< buy score
    void send30109() { sendNoDataCmd(30109); }  ///< the former king guilds

private:
    void handle30101(const p30::sc_30101& answer);
    void handle30102(const p30::sc_30102& answer);
    void handle30105(const p30::sc_30105& push);
    void handle30106(const p30::sc_30106& answer);
    void handle30110(const p30::sc_30110& push);

    UnionDataProxy& _proxy;
    UnionBattleVo& _battle;
};

}  // namespace gm::Union
