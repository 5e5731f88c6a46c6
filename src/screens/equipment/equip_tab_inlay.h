// The forge's gem tab: the six gem slots of the selected piece, to inlay, replace, take out and level up gems.
#pragma once

#include <array>

#include "screens/equipment/forge_tab.h"

namespace gm::Compound {
class StoneItemII;
}

namespace gm {
struct GemPick;
}

namespace gm::Equipment {

class EquipTabInlay : public ForgeTab {
public:
    EquipTabInlay();
    ~EquipTabInlay() override;

    void refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) override;
    void showErrorTxt(int code, bool current) override;
    /// The cell of that slot, for the guide.
    pf::WidgetPtr getInlayArea(int index) const;
    void finalize() override;

    /// Whether a piece of that use level takes gems of that level; the refusal says which ones it does not.
    static bool admits(int useLevel, int gemLevel);
    static std::string refusalTip(int useLevel);

private:
    int useLevel() const;
    void fillSlots();
    void onSlot(int slot);
    void onGemMenu(int slot, int button);
    void openPicker();
    bool inlay(const GemPick& gem);
    /// Whether the current slot takes a gem of the template: its level fits, and no other slot holds one of its family.
    bool takes(int templateId) const;

    Pack::ItemPtr _equip;
    std::array<std::unique_ptr<Compound::StoneItemII>, 6> _cells;
    std::array<int, 3> _colourCount{};
    int _slot = 1;
};

}  // namespace gm::Equipment
