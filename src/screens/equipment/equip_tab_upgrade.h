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

class EquipTabUpGrade : public ForgeTab {
public:
    EquipTabUpGrade();

    void refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) override;
    void showErrorTxt(int code, bool current) override;

private:
    void clear();
    void showCosts();
    void showSuit();
    void showAttributes();
    void upgrade();
    void openCost(int index) const;
    void openDetail() const;
    void openSuit() const;
    void playSuccess();

    std::optional<Hero::Fighter> _hero;
    Pack::ItemPtr _equip;
    const tables::EquipUpgrade* _next = nullptr;
    bool _heroLevelEnough = false;
    bool _strengthenEnough = false;
    bool _materialsEnough = false;
    pf::WidgetPtr _cell, _button;
    std::array<pf::WidgetPtr, 2> _costCells;
    std::array<std::optional<int>, 2> _costTemplates;
    std::shared_ptr<pf::Label> _name, _limit;
    CompareRow _level, _suit;
    std::array<CompareRow, 3> _attributes;
};

}  // namespace gm::Equipment
