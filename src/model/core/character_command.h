// The global command that keeps the player's record and unlocks current from the server's pushes.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/command.h"

namespace p10 {
class sc_10008;
class sc_10017;
}  // namespace p10
namespace p14 {
class sc_14041;
}
namespace p17 {
class sc_17013;
class sc_17023;
class sc_17026;
class sc_17027;
class sc_17030;
class sc_17031;
class sc_17032;
}  // namespace p17
namespace p20 {
class sc_12001;
class sc_12002;
class sc_12003;
class sc_12004;
class sc_12102;
}  // namespace p20
namespace p36 {
class sc_36204;
class sc_36410;
}  // namespace p36

namespace gm {
class CharacterVO;
struct Id64;
}  // namespace gm

namespace gm::Character {

class CharacterDataProxy;

class CharacterCommand : public fw::Command {
public:
    CharacterCommand();

    void initialize() override;

    /// Asks for today's kindness points.
    void send36204();

private:
    /// Buys one step of hero slots.
    void sendProtocolId17030();
    void sendProtocolId17031(const std::vector<Id64>& heroIds);
    /// Asks for every hero-fragment count.
    void sendProtocolId17023();
    /// Asks for the world level.
    void reqWorldExpInfo();

    void onProto10008(const p10::sc_10008& push);
    void handle10017(const p10::sc_10017& answer);
    void onProto12001(const p20::sc_12001& push);
    void onProto12002(const p20::sc_12002& push);
    void onProto12003(const p20::sc_12003& push);
    void onProto12004(const p20::sc_12004& push);
    void onProto12102(const p20::sc_12102& push);
    void onProto14041(const p14::sc_14041& answer);
    void onProto17013(const p17::sc_17013& push);
    void onProto17023(const p17::sc_17023& answer);
    void onProto17026(const p17::sc_17026& push);
    void onProto17027(const p17::sc_17027& push);
    void onProto17030(const p17::sc_17030& answer);
    void onProto17031(const p17::sc_17031& answer);
    void onProto17032(const p17::sc_17032& push);
    void onProto36204(const p36::sc_36204& answer);
    void onProto36410(const p36::sc_36410& answer);

    void applyResource(int type, Id64 value);
    void applyExperience(std::int64_t total);
    void applyLevel(int level);
    void applyLuck(int luck);
    void handleLvlLimit();
    void announceInfo();

    CharacterDataProxy& _proxy;
    CharacterVO& _player;
    std::optional<int> _experienceLevel;  ///< the level that the held experience counts from, once known
};

}  // namespace gm::Character
