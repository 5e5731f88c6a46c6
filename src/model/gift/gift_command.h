// Claims gifts and signs in, and keeps the gift model current. Reached by the model's `net()`.
#pragma once

#include "framework/command.h"

namespace gm::Gift {

enum class SignType { TODAY = 1, MISSED_DAY = 2 };

class GiftCommand : public fw::Command {
public:
    GiftCommand();
    void initialize() override;

    // Each pair asks for the state of a kind of gift, and claims one.
    // Code gifts.
    void send14100() const { sendNoDataCmd(14100); }
    void send14101(const std::string& key) const;
    // Daily consume gifts.
    void send14110() const { sendNoDataCmd(14110); }
    void send14111(int type) const;
    // The first-recharge gift.
    void send14112() const { sendNoDataCmd(14112); }
    void send14113() const { sendNoDataCmd(14113); }
    // Daily recharge gifts.
    void send40001() const { sendNoDataCmd(40001); }
    void send40002(int type) const;
    // Level gifts.
    void send12300() const { sendNoDataCmd(12300); }
    void send12301(int giftId) const;
    // VIP gifts, free or for sale; the taken mark comes with the next VIP push.
    void send12006(int id) const;
    // The monthly sign-in.
    void send30020() const { sendNoDataCmd(30020); }
    void send30021(SignType signType) const;
};

}  // namespace gm::Gift
