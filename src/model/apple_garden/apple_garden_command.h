// The apple garden's requests and answers. Reached by the model's `appleGardenNet()`.
#pragma once

#include "framework/command.h"
#include "model/apple_garden/apple_garden_vo.h"

namespace gm::AppleGarden {

enum class FightType { TARGET, MASTER };
enum class WorkType { START = 1, STOP = 2 };

/// The text of a fail reason.
std::string errorTxt(int idx);

class Command : public fw::Command {
public:
    Command();
    void initialize() override;

    void send_24001() const { sendNoDataCmd(24001); }  ///< the garden
    void send_24002() const { sendNoDataCmd(24002); }  ///< the recommended targets
    /// Captures a player. When a master must be beaten first, the answer leads on to that.
    void send_24003(Id64 target, FightType fightType = FightType::TARGET) const;
    /// Releases a worker.
    void send_24004(Id64 target) const;
    void send_24005(Id64 target, WorkType workType, WorkFor workFor = WorkFor::GOLD) const;
    void send_24007() const { sendNoDataCmd(24007); }  ///< who may be asked for help
    /// Asks that player for help.
    void send_24008(Id64 target) const;
    void send_24009() const { sendNoDataCmd(24009); }  ///< revolts
    void send_24010() const { sendNoDataCmd(24010); }  ///< picks the apples
    void send_24011() const { sendNoDataCmd(24011); }  ///< other recommended targets
    void send_24012() const { sendNoDataCmd(24012); }  ///< uses a shield
    void send_24013() const { sendNoDataCmd(24013); }  ///< acts cute
};

}  // namespace gm::AppleGarden
