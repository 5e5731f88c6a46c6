// Turns the friends' global events into requests, and the answers into lists, player cards and floating texts.
#pragma once

#include "framework/command.h"

namespace p25 {
class sc_25002;
class sc_25004;
}  // namespace p25

namespace gm::Friend {

/// The answers to a one-key add or accept form a batch: those of one second are summed up in a single text.
class FriendCommand : public fw::Command {
public:
    FriendCommand();
    void initialize() override;

private:
    void addRequestHandlers();
    void handleProtocolId25002(const p25::sc_25002& answer);
    void handleProtocolId25004(const p25::sc_25004& answer);

    void showOncePerBatch(const std::string& textId);
    /// A batch of requests: its answers are gathered into one text, from the first answer on for a second.
    void enterBatchFlag();
    void openBatchWindow();
    void exitBatchFlag();
    void setAddBatchFriendsResult();

    bool _inBatch = false;
    bool _summaryPending = false;
    int _accepted = 0;
    fw::Timer _unanswered;
};

}  // namespace gm::Friend
