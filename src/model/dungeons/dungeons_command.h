// Speaks to the server for the campaign, the hero alliance and the burning crusade. Screens ask through the
// DUNGEONS_REQUEST events of GLOBAL_EVENT.
#pragma once

#include <span>

#include "framework/command.h"

namespace p10 {
// Declared here, so that files including this header do not need the generated protocol headers.
// The source files that read the messages include those themselves.
class sc_10009;
}

namespace p16 {
class sc_16001;
class sc_16002;
class sc_16003;
class sc_16004;
class sc_16005;
class sc_16012;
class sc_16014;
class sc_16017;
class sc_16022;
class SweepInfo;
}  // namespace p16

namespace p28 {
class sc_28002;
}

namespace gm {
struct StageSweep;
}

namespace gm::Dungeons {

class DungeonsDataProxy;
// An incomplete type is enough for the references, pointers and pointer to member declared below.
struct LevelVO;

// Keeps no progress of its own: handlers write server messages into the proxy or pass them on as
// events. The constructor just binds the proxy, so no request is served until `initialize` has
// registered the handlers.
class DungeonsCommand : public fw::Command {
public:
    DungeonsCommand();
    void initialize() override;

    void onRequestGetSweepAward(int levelId);

private:
    struct Refusal {
        int reason;
        // Not owned. The tables use string literals, which live as long as the program.
        const char* text;
    };
    /// A reason without a text shows nothing.
    static void showRefusal(std::span<const Refusal> refusals, int reason);

    // Fits any message whose single input is `dup_id`. The message type must be complete where
    // this is instantiated, as it is in the source files that register it.
    template <class Request>
    void sendForStage(int levelId) {
        Request request;
        request.set_dup_id(levelId);
        send(request);
    }

    // Progress, awards and counters.
    void addStageRequests();
    void addAwardRequests();
    void addStageAnswers();
    void onProto16001(const p16::sc_16001& push);
    void onProto16002(const p16::sc_16002& push);
    void onProto16003(const p16::sc_16003& answer);
    void onProto16014(const p16::sc_16014& push);
    void onProto16022(const p16::sc_16022& answer);
    void onProto10009(const p10::sc_10009& push);
    // `counter` selects which int field of the stage is written.
    void setStageCounter(int levelId, int LevelVO::*counter, int value);
    void setAllianceCounter(int& counter, int value);

    // Sweeps.
    void addSweepHandlers();
    void onRequestSweep(const StageSweep& sweep);
    void onRequestSweepDone(int levelId);
    void onProto16004(const p16::sc_16004& answer);
    void onProto16005(const p16::sc_16005& answer);
    void onProto16012(const p16::sc_16012& answer);
    void onProto16017(const p16::sc_16017& answer);
    LevelVO* sweptLevel(int levelId);
    void recordSweep(const LevelVO& level);
    void endSweep(int levelId);
    void catchUp(int levelId);
    void finishRun(const p16::sc_16005& answer);
    void announceSweepEnd(int dungeonType);
    void announceDarkAbyssRun(bool isLast);
    void resumeSweep(const p16::SweepInfo& sweep);

    // The burning crusade and the stores.
    void addCrusadeHandlers();
    void addStoreHandlers();
    void onProto28002(const p28::sc_28002& answer);
    // Static, so that handlers which capture nothing can call it.
    static void showCrusadeError(int ret);

    // Being a reference, it cannot be bound anew, so the command cannot be assigned.
    DungeonsDataProxy& _proxy;
};

}  // namespace gm::Dungeons
