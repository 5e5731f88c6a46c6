// The line-up's places: the board counts row by row from 1 to 9, the server in a grid four wide.
#pragma once

#include <array>

namespace gm::Star {

/// The board places that take fighters; 1 and 3 stand empty.
inline constexpr std::array BOARD_PLACES{2, 4, 5, 6, 7, 8, 9};

/// A board place's server place; 0 and any place off the board stay as they are.
constexpr int starPos2ServerPos(int boardPlace) {
    constexpr int SERVER[] = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11};
    return boardPlace >= 0 && boardPlace <= 9 ? SERVER[boardPlace] : boardPlace;
}

/// A server place's board place; one that no board place stands for gives none (0), since kept as it is it would
/// name another place of the board (server place 4 is not board place 4).
constexpr int serverPos2StartPos(int serverPlace) {
    for (int board = 1; board <= 9; ++board) {
        if (starPos2ServerPos(board) == serverPlace) return board;
    }
    return 0;
}

}  // namespace gm::Star
