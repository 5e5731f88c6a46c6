// The forge's strengthen tab: the selected piece's next strengthen level, its gold cost and what it adds.
#pragma once

#include <array>

#include "screens/equipment/compare_row.h"
#include "screens/equipment/forge_tab.h"

namespace gm::Plugin {
class Effect;
}

namespace gm::Equipment {

class EquipTabStrengthen : public PieceTab {
public:
    EquipTabStrengthen();

    void showErrorTxt(int code, bool current) override;
    pf::WidgetPtr getStrengthBtn() const { return _button; }

private:
    void clear() override;
    void show(const Pack::ItemVO& item) override;
    void strengthen();
    void playSuccess();

    std::int64_t _cost = 0;
    pf::WidgetPtr _button, _maxDesc;
    std::shared_ptr<pf::Label> _costLabel;
    CompareRow _level;
    std::array<CompareRow, 3> _attributes;
};

}  // namespace gm::Equipment
