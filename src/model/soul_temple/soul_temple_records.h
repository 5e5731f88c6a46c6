// The soul temple's waves, rank rows, attribute bonuses and result codes.
#pragma once

#include <array>
#include <string>

#include "protocol/id64.h"

namespace gm {

struct SoulTempleMonsterVo {
    enum class STATE { WIN = 1, LOSE = 2, THREE_STAR_PASS = 3 };  ///< LOSE: still to be beaten

    int id = 0;  ///< a monster group
    int star = 0;

    STATE state() const { return star <= 0 ? STATE::LOSE : star < 3 ? STATE::WIN : STATE::THREE_STAR_PASS; }
};

struct SoulTempleRankVo {
    Id64 id{};
    std::string name{};
    int topStar = 0;
    int topLayer = 0;
    std::string unionName{};
    int viplv = 0;
    int order = 0;  ///< from 1
};

struct SoulTempleBuffVo {
    /// Attack, physical defence, magic defence and life: the positions, from 1, in the arrays below.
    enum ATT_TYPE { ATT = 1, DDEF = 2, PDEF = 3, HP = 4 };
    using ByType = std::array<int, 4>;

    static constexpr std::array ATT_DESC{"攻击", "物防", "法防", "生命"};
    static constexpr ByType ATT_RATE{1, 2, 2, 1};  ///< percent for a star
};

namespace SoulTempleConfig {
/// Empty for 0, which is success.
std::string errorTxt(int id);
}  // namespace SoulTempleConfig

}  // namespace gm
