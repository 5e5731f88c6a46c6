// Proposals, weddings and divorces. Reached by the model's `net()`.
#pragma once

#include <deque>
#include <optional>

#include "framework/command.h"
#include "model/marry/marry_vo.h"

namespace gm::Marry {

enum class RefuseReason { NONE, BLOCKED };

struct SpokenDeclaration {
    int voiceId = 0;
    int voiceLen = 0;  ///< seconds
    std::string voiceBin{};
};

class MarryCommand : public fw::Command {
public:
    MarryCommand();
    void initialize() override;

    /// Asks for the marriage record.
    void send38000() const;
    /// Proposes, with the item template of a ring.
    void send38001(Id64 friendId, int ringId, const std::string& txt,
                   const std::optional<SpokenDeclaration>& voice = {}) const;
    /// Answers a proposal.
    void send38003(bool agree, Id64 friendId, RefuseReason refuseReason = RefuseReason::NONE) const;
    /// Asks for a divorce.
    void send38004(DIVORCE_TYPE divorceType) const;
    /// Answers the spouse's request for one.
    void send38005(bool agree) const;
    /// Withdraws the player's own.
    void send38006() const;
    /// Asks for a proposal's voice, which arrives and plays as a chat voice does.
    void send38007(Id64 userid, int voiceId) const;

    /// Answers come in the order of the requests: those to the automatic refusals are dropped, and the others go
    /// to the answer view.
    void onAnswer38003(int result);

private:
    mutable std::deque<bool> _answersAwaited;  ///< true for an automatic refusal
};

}  // namespace gm::Marry
