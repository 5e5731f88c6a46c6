// The line-ups on which the skill preview shows the scripts.
#pragma once

#include <initializer_list>

#include "battle/timeline/script_book.h"

namespace gm::Script {

/// Who stands beside the performer, and against it.
struct Lineup {
    std::vector<PreviewCast::Unit> heroes;
    std::vector<PreviewCast::Unit> monsters;

    /// Two partners against six humans.
    static Lineup humans();
    /// Against a chief and five golems: with two partners, or with one.
    static Lineup golems();
    static Lineup golemsOnePartner();
    /// Two partners against a full 3*3 formation.
    static Lineup horde();

    /// `attacked` are positions among the monsters, from 1.
    PreviewCast cast(std::string modelId, std::initializer_list<int> attacked = {4, 5, 6}, int row = 2,
                     int col = 2) const;
};

}  // namespace gm::Script
