// Darkens the field and lifts some units above the dark, so that a guide can point at them.
#pragma once

#include "battle/rules/fwd.h"

namespace pf {
class Node;
}

namespace gm::FightPlugin {

class TopUnit {
public:
    struct Slot {
        int side;
        int row;
        int col;
    };

    explicit TopUnit(const std::vector<Slot>& posList);
    TopUnit(const TopUnit&) = delete;
    TopUnit& operator=(const TopUnit&) = delete;
    ~TopUnit() { finalize(); }

    void finalize();

private:
    std::shared_ptr<pf::Node> _darkLayer;
    Units _raised;
};

}  // namespace gm::FightPlugin
