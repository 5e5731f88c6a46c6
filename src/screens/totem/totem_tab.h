// The line-up screen's totem tab: the four slots, the chosen slot's totem with its circling elements, and its elements.
#pragma once

#include <map>
#include <optional>

#include "framework/scope.h"
#include "model/totem/totem_vo.h"
#include "platform/widgets/panel.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

namespace gm {
class RichTextField;
}

namespace gm::Plugin {
class Effect;
}

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Totem {

class TotemItem;

class TotemTab : public pf::Panel {
public:
    static constexpr char NAME[] = "Totem.TotemTab";

    explicit TotemTab(std::optional<int> slot = std::nullopt);
    ~TotemTab() override;

    void setTabVisible(bool visible);
    void finalize();
    pf::WidgetPtr getTotemItem(int pos) const;
    pf::WidgetPtr getMaterialCell(int index) const;
    int selectedSlot() const { return _selected; }

protected:
    void initialize() override;

private:
    struct Cell {
        pf::WidgetPtr widget, plus;
        std::shared_ptr<pf::Label> name;
        std::shared_ptr<Util::UIItemIcon> icon;
        bool isRace = false;
        MaterialPos material{};
        int materialType = 0;
    };

    const TotemPos* record(int pos) const;
    void updateSlots();
    void refreshSlot(int pos);
    void selectSlot(int pos);
    void showPicture(const TotemPos& slot);
    void writeDetails(const TotemPos& slot);
    void refreshCells(const TotemPos* slot);
    void onTouchSlot(int pos);
    void chooseTotem();
    void onTouchCell(int index);
    void openElements(Cell& cell);
    void onMenu(int index);
    void onElementChosen(int templateId);
    void onUpdated();
    void onCompounded();
    void playActivation(int pos);
    void endActivation();

    int _selected;
    int _cell = 0;
    std::optional<pf::Vec2> _cellTouchEnd;  ///< where the last touch on a cell ended; none for a guide's press
    int _shownTotem = 0;                    ///< whose details are drawn
    std::map<int, std::unique_ptr<TotemItem>> _items;
    std::array<Cell, 3> _cells;
    std::map<int, std::vector<int>> _compound;
    pf::WidgetPtr _root;
    std::shared_ptr<pf::Image> _picture;
    std::array<std::shared_ptr<Plugin::Effect>, 2> _effects;
    std::array<pf::NodePtr, 2> _effectLayers;
    std::shared_ptr<RichTextField> _effectNow, _effectNext, _condition;
    fw::Scope _scope;
    fw::Scope _circling;
    std::array<fw::Timer, 2> _turns;
    pf::WidgetPtr _veil;  ///< while a new totem's animation plays
};

}  // namespace gm::Totem
