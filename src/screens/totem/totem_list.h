// The totem types of one race at a time, with what each needs, from which the totem tab sets one in a slot.
#pragma once

#include <map>

#include "framework/view.h"
#include "model/totem/totem_routes.h"
#include "ui/lists/row_list.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

namespace gm {
class RadioTextGroup;
class RichTextField;
}  // namespace gm

namespace gm::Plugin {
class Effect;
}

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Totem {

/// One totem type; its icons, effects and text are made once and refilled.
struct TotemRow {
    explicit TotemRow(pf::Widget& widget);

    pf::WidgetPtr background, plus;
    std::shared_ptr<pf::Label> name, status;
    std::shared_ptr<pf::Image> picture;
    std::shared_ptr<RichTextField> effect;
    std::array<std::shared_ptr<Util::UIItemIcon>, 3> icons;
    std::array<pf::WidgetPtr, 3> cells;  ///< take the icons' touches
    std::array<int, 3> itemIds{};
    std::array<std::shared_ptr<Plugin::Effect>, 2> elementEffects;
    const tables::TotemType* type = nullptr;
    std::optional<SetTotem> setTotem;
};

class TotemList : public fw::View {
public:
    static constexpr int RACES = 5;

    explicit TotemList(TotemListArgs args);
    void initialize() override;

    int race() const { return _race; }
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return findChild("Panel/ButtonClose"); }
    pf::WidgetPtr getTargetItemByIndex(std::optional<int> row);
    /// Opens the detail view of an element item, with its close button only.
    static void onTouchItemCell(int itemId);

private:
    void showRace(int race);
    void fill(TotemRow& row, int index);
    void choose(const TotemRow& row);
    void clearSlot(const SetTotem& set);

    int _selectedTotemId;
    std::vector<SetTotem> _inlayed;
    std::function<void(const tables::TotemType&)> _selector;
    int _race = 1;
    std::vector<const tables::TotemType*> _types;
    std::map<int, std::vector<int>> _enough;  ///< by race, the types whose elements the bag holds
    std::shared_ptr<RadioTextGroup> _tabs;
    std::shared_ptr<Common::RowList<TotemRow>> _list;
};

}  // namespace gm::Totem
