// A list of titles of which at most one is open, with its menu rows under it. Two providers make and fill the rows.
#pragma once

#include "platform/widgets/list_view.h"

namespace gm::Util {

/// Titles, groups and rows count from 1.
class UIMenuList : public pf::ListView {
public:
    enum EventKind { CLICK_TITLE_ITEM = 1, CLICK_MENU_ITEM = 2 };

    /// One phase of a touch on a row.
    struct Click {
        pf::Widget& sender;
        pf::TouchPhase phase;
        int clickedIdx;  ///< For a menu row, its position within the open group.
    };

    /// `group` is the open group for the menu provider, and 0 for the title provider.
    struct Provider {
        std::function<int(int group)> getItemNum;
        std::function<pf::WidgetPtr()> getItem;
        std::function<void(pf::Widget& row)> init = {};
        std::function<void(pf::Widget& row, int index, int group)> setItemData;
        /// Runs for every row of the kind that was touched. Without it, menu rows report no events.
        std::function<void(const Click&, pf::Widget& row, int rowIdx)> onClickItem = {};
        std::function<void(pf::Widget& row)> finalize = {};
    };

    explicit UIMenuList(pf::Size scrollSize = {}) : ListView(scrollSize) {}

    void setTitleItem(Provider provider) { _titles.provider = std::move(provider); }
    void setMenuItem(Provider provider) { _menu.provider = std::move(provider); }
    void setEventFunc(std::function<void(EventKind, const Click&)> eventFunc) { _eventFunc.set(std::move(eventFunc)); }
    void addParent(pf::Node& parent, pf::Vec2 position = {}, int zOrder = 0);

    /// Builds or refills the rows; does nothing until both providers are set.
    void refresh();
    /// Lets the providers finalize every row, and leaves the parent.
    void finalize();

private:
    struct Rows {
        std::optional<Provider> provider;
        std::vector<pf::WidgetPtr> widgets;
    };

    void fillRows(Rows& rows, EventKind kind, int group);
    void trimRows(Rows& rows, int count);
    void toggleGroup(int group);
    void onRowTouch(EventKind kind, const Click& click);

    Rows _titles;
    Rows _menu;
    std::optional<int> _openGroup;
    pf::Handler<void(EventKind, const Click&)> _eventFunc;
};

}  // namespace gm::Util
