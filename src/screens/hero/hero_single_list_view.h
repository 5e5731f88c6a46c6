// The hero picker: owned heroes in one row, of which the player picks one, and the card delegate it shares.
#pragma once

#include "framework/view.h"
#include "model/core/hero_vo.h"
#include "model/hero/hero_routes.h"
#include "ui/lists/circle_list_view.h"

namespace gm::Common {

/// Fills the hero cards of a horizontal list, and keeps which hero is selected. Indices count from 1.
class HeroSingleItemList : public std::enable_shared_from_this<HeroSingleItemList> {
public:
    static constexpr pf::Size LIST_SIZE{920, 280};

    explicit HeroSingleItemList(HeroList heroes, std::optional<Id64> selected = {})
        : _heroes(std::move(heroes)), _selectedId(selected) {}

    pf::WidgetPtr getWidget() const;
    void initializeWidget(pf::Widget& item) const;
    int getDataNumber() const { return static_cast<int>(_heroes.size()); }
    void setDataToItem(pf::Widget& item, int index);

    /// The four operations, which keep this object; `onFirstCard` runs as the first card is filled.
    ListDelegate delegate(std::function<void()> onFirstCard = {});

    std::optional<Id64> selectedId() const { return _selectedId; }
    int selectedIndex() const { return _selectedIndex; }
    const HeroList& heroes() const { return _heroes; }

private:
    HeroList _heroes;
    std::optional<Id64> _selectedId;
    int _selectedIndex = 0;
};

class HeroSingleListView : public fw::View {
public:
    explicit HeroSingleListView(HeroPickerArgs args);
    void initialize() override;

    void onSelectHeroListItem(Id64 heroId);

    /// The cards and the heroes they show, for tests.
    const std::shared_ptr<CircleListView>& list() const { return _list; }
    const HeroList& heroes() const { return _delegate->heroes(); }

private:
    void initComponents();
    void initHeroList();
    void initializeTouchEvent();
    void registerEventHandler();

    static constexpr std::string_view _uiFileName = "new_hero_single_list_panel.json";
    static constexpr std::string_view _uiFilePath = "ui/new_hero_single_list_panel.json";

    HeroPickerArgs _args;
    std::shared_ptr<HeroSingleItemList> _delegate;
    std::shared_ptr<CircleListView> _list;
    bool _called = false;
};

/// Lifts the input-blocking layer that opened with the popup.
void liftFreezing();

}  // namespace gm::Common
