// The forge's strengthen tab: the selected piece's next strengthen level, its gold cost and what it adds.
#pragma once

#include <array>

#include "screens/equipment/compare_row.h"
#include "screens/equipment/forge_tab.h"

namespace gm::Plugin {
class Effect;
}

namespace gm::Equipment {

class EquipTabStrengthen : public ForgeTab {
public:
    EquipTabStrengthen();

    void refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) override;
    void showErrorTxt(int code, bool current) override;
    pf::WidgetPtr getStrengthBtn() const { return _button; }

private:
    void clear();
    void strengthen();
    void openDetail() const;
    void playSuccess();

    std::optional<Hero::Fighter> _hero;
    Pack::ItemPtr _equip;
    std::int64_t _cost = 0;
    pf::WidgetPtr _cell, _button, _maxDesc;
    std::shared_ptr<pf::Label> _name, _costLabel;
    CompareRow _level;
    std::array<CompareRow, 3> _attributes;
};

}  // namespace gm::Equipment
