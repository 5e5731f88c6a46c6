// The forge's tier-upgrade tab: what the selected piece becomes at the next tier, and the materials it takes.
#pragma once

#include <array>

#include "screens/equipment/compare_row.h"
#include "screens/equipment/forge_tab.h"

namespace tables {
struct EquipUpgrade;
}

namespace gm::Plugin {
class Effect;
}

namespace gm::Equipment {

class EquipTabUpGrade : public PieceTab {
public:
    EquipTabUpGrade();

    void showErrorTxt(int code, bool current) override;

private:
    void clear() override;
    void show(const Pack::ItemVO& item) override;
    void showCosts();
    void showSuit();
    void showAttributes();
    void upgrade();
    void openCost(int index) const;
    void openSuit() const;
    void playSuccess();

    // Null at the top tier, where the button is disabled. The row belongs to the table, not to the
    // tab.
    const tables::EquipUpgrade* _next = nullptr;
    // These three are written while a piece is shown and read on a tap, so they are valid only for
    // the piece last shown.
    bool _heroLevelEnough = false;
    bool _strengthenEnough = false;
    bool _materialsEnough = false;
    pf::WidgetPtr _button;
    std::array<pf::WidgetPtr, 2> _costCells;
    // Empty where the cell of the same index shows no material.
    std::array<std::optional<int>, 2> _costTemplates;
    std::shared_ptr<pf::Label> _limit;
    // Keep _level first: its initialiser loads the layout for the rows after it.
    CompareRow _level, _suit;
    std::array<CompareRow, 3> _attributes;
};

}  // namespace gm::Equipment
