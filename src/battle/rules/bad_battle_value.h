// A value of a battle message that the client cannot place: the server's fault, for which the battle is refused and
// nothing is reported. Faults of the program or its content stay `fw::Error`.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tables/lookup.h"

namespace gm::Fight {

class BadBattleValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The row of an id that a battle message names, as a skill or a monster; throws BadBattleValue when there is none.
template <class Row>
const Row& rowNamedByServer(int Row::*column, int id, std::string_view what) {
    if (const Row* row = tables::find(column, id)) return *row;
    throw BadBattleValue(std::string(what) + " " + std::to_string(id) + " has no row");
}

}  // namespace gm::Fight
