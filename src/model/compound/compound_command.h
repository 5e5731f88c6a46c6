// Asks the server to make a hero from fragments, or an item from those of the level below.
#pragma once

#include "framework/command.h"

namespace gm::Compound {

class Command : public fw::Command {
public:
    Command();
    void initialize() override;

    /// `useAdv` lets advance fragments stand in for missing ones.
    void send17021(int templateId, int quality, bool useAdv) const;
    /// `itemTempId` is the item to make. Sends nothing for a count below 1.
    void send14060(int itemTempId, int itemCount) const;
};

}  // namespace gm::Compound
