// Speaks to the server for the dark abyss, and moves the client in and out of the walks of a run: one for each combat.
#pragma once

#include "framework/command.h"

namespace p43 {
class sc_43000;
class sc_43001;
class sc_43010;
class sc_43013;
class sc_43016;
}  // namespace p43

namespace gm {

class HeroRoadDataProxy;

class HeroRoadCommand : public fw::Command {
public:
    HeroRoadCommand();
    void initialize() override;

    /// Starts the fight of the current combat, if three members are present.
    void send43000(int dupId);
    /// Starts a run.
    void send43001(int dupId);
    /// Asks for the settings and counters.
    void send43010();
    void send43011(int aotuFight);
    void send43012(int freeze);
    /// The leader leaves, and takes everyone out.
    void send43015();
    /// The leader goes on, by a MOVE_TYPE.
    void send43016(int moveType);

private:
    void onProto43000(const p43::sc_43000& answer);
    void onProto43001(const p43::sc_43001& answer);
    void onProto43010(const p43::sc_43010& answer);
    void onProto43013(const p43::sc_43013& push);
    void onProto43015();
    void onProto43016(const p43::sc_43016& answer);

    template <class Message>
    bool takeCombat(const Message& answer);
    void enterWalk();
    void exitStoryCallBack(bool initiative);

    HeroRoadDataProxy& _proxy;
};

}  // namespace gm
