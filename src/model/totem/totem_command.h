// Sends the totem requests and applies their answers to the totem model. Screens reach it by the model's `net()`.
#pragma once

#include "framework/command.h"
#include "model/totem/totem_vo.h"

namespace gm::Totem {

/// `pos` is a slot, from 1 to 4, and `m_pos` one of its three element positions.
class TotemCommand : public fw::Command {
public:
    TotemCommand();
    void initialize() override;

    /// Asks for the slots.
    void send34000() const;
    /// Inlays an element of that template.
    void send34001(int pos, int m_pos, int m_id) const;
    /// Puts an element back in the bag.
    void send34002(int pos, int m_pos) const;
    /// Raises an element by one level.
    void send34003(int pos, int m_pos, const UpgradeCost& cost) const;
    /// Sets a totem; 0 clears the slot.
    void send34004(int pos, int totem_id) const;

    /// Empty for an unknown code.
    static std::string errorId2Txt(int errorId);
};

}  // namespace gm::Totem
