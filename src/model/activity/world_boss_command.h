// The messages of the two activities with a map of their own: the world boss and the silver-mine war.
#pragma once

#include "framework/command.h"

namespace p22 {
class sc_22000;
class sc_22006;
class sc_22012;
class sc_22100;
class sc_22101;
}  // namespace p22

namespace gm::Activity {

class ActivityDataProxy;

/// Requests and results are the `ACTIVITY_WORLDBOSS_` and `ACTIVITY_MINEWARFARE_` keys of `GLOBAL_EVENT`.
class WorldBossCommand : public fw::Command {
public:
    WorldBossCommand();
    void initialize() override;

private:
    void addBossRequests();
    void addBossAnswers();
    void addMineRequests();
    void addMineAnswers();

    /// Passes a message on to the current state as it is.
    template <class Message>
    void relay(const fw::Key<Message>& event) {
        addProtocolHandler([&event](const Message& message) { sendStateEvent(event, message); });
    }

    void initData();
    void announceBossState(int state);
    void handle22000(const p22::sc_22000& answer);
    void handle22006(const p22::sc_22006& answer);
    void handle22012(const p22::sc_22012& push);
    void handle22100(const p22::sc_22100& answer);
    void handle22101(const p22::sc_22101& answer);

    ActivityDataProxy& _proxy;
};

}  // namespace gm::Activity
