// Fetches the power and level lists.
#pragma once

#include "framework/command.h"

namespace gm::Rank {

enum class RankType { ESTIMATE = 1, LEVEL = 2 };

class RankCommand : public fw::Command {
public:
    RankCommand();
    void initialize() override;

    void send36010(RankType type) const;
};

}  // namespace gm::Rank
