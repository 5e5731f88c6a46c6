// The messages of the team and of the two dungeons that a team fights together.
#pragma once

#include <optional>

#include "framework/command.h"
#include "protocol/id64.h"

namespace p41 {
class sc_41001;
class sc_41002;
class sc_41005;
class sc_41021;
}  // namespace p41

namespace gm {

namespace Team {
class TeamDataProxy2;
}

class TeamCommand2 : public fw::Command {
public:
    explicit TeamCommand2(Team::TeamDataProxy2& proxy);
    void initialize() override;

    // The team.
    void send41000() { sendNoDataCmd(41000); }              ///< the player's team
    void send41001(std::optional<Id64> inviteUserId = {});  ///< create
    void send41003() { sendNoDataCmd(41003); }              ///< leave
    void send41004(Id64 userId);                            ///< kick
    void send41009(Id64 userId);                            ///< make leader
    void send41011(Id64 id, int pos);                       ///< moves the member, and sends the formation
    void send41013(bool inTempLeave);

    // Invitations and applications.
    void send41005(Id64 userId);                                      ///< invite
    void send41006(int teamId, bool accept);                          ///< answer an invitation
    void send41014();                                                 ///< the applicants
    void send41016();                                                 ///< clear them
    void send41017(Id64 userId);                                      ///< accept one
    void send41020(int teamId);                                       ///< apply
    void send41023(int chatType, std::optional<Id64> friendId = {});  ///< invite in the chat
    void send41024() { sendNoDataCmd(41024); }                        ///< the mirrors for hire
    void send41025(int teamId, Id64 userId);                          ///< hire one

    // Matching.
    void send41002(int actType, bool match);    ///< without a team
    void send41010() { sendNoDataCmd(41010); }  ///< how many wait
    void send41018(int actType, int lvlMin, int lvlMax);
    void send41019(bool inMatch);  ///< as the leader

    // Cheering.
    void send41021() { sendNoDataCmd(41021); }
    void send41022(Id64 heroId, int pos);

    // The underground city and the guild copy.
    void send41100() { sendNoDataCmd(41100); }  ///< the city's awards
    void send41101(int dupId);
    void send41200() { sendNoDataCmd(41200); }  ///< whether the copy is open
    void send41201() { sendNoDataCmd(41201); }  ///< its awards
    void send41202(int dupId);

private:
    void handle41001(const p41::sc_41001& answer);
    void handle41002(const p41::sc_41002& answer);
    void handle41005(const p41::sc_41005& invitation);
    void handle41021(const p41::sc_41021& answer);

    Team::TeamDataProxy2& _proxy;
};

}  // namespace gm
