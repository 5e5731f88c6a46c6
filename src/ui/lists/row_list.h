// A recycling list whose items are one layout file, each with a row object of the screen's own class.
//
//     struct RankRow {
//         explicit RankRow(pf::Widget& item) : name(item.child<pf::Label>("name")) {}
//         std::shared_ptr<pf::Label> name;
//     };
//
//     _list = RowList<RankRow>::addTo(*child("frame/list"), {
//         .layout = "ui/rank_row.json",
//         .count = [this] { return std::ssize(_ranks); },
//         .fill = [this](RankRow& row, int index) { row.name->setText(_ranks[index - 1].name); },
//     });
#pragma once

#include <map>

#include "platform/layout/layout.h"
#include "ui/lists/circle_list_view.h"

namespace gm::Common {

/// A `Row` is made from its `pf::Widget&`, stays at one address and ends with the list.
template <class Row>
class RowList : public CircleListView {
public:
    struct Options {
        std::string layout;
        std::function<int()> count;
        std::function<void(Row&, int index)> fill;  ///< The index is from 1 to `count()`.
        std::function<void(Row&)> setUp = {};       ///< Once for each row.
        double gap = 8;
        pf::ScrollDirection direction = pf::ScrollDirection::Vertical;
    };

    /// A list that fills `holder`, such as an empty panel of a layout.
    static std::shared_ptr<RowList> addTo(pf::Node& holder, Options options) {
        auto list = pf::make<RowList>(holder.size(), std::move(options));
        list->cover(holder);
        return list;
    }

    RowList(pf::Size size, Options options)
        : CircleListView(std::nullopt, size, options.direction), _options(std::move(options)) {}

    /// The row that shows that item, or null.
    Row* getRow(int index) {
        const auto found = _rows.find(getItemByIndexII(index).get());
        return found != _rows.end() && index >= 1 && index <= getItemNumber() ? &found->second : nullptr;
    }

    /// Calls `visit(row, index)` for each row that shows an item.
    template <class Visitor>
    void forEachRow(Visitor visit) {
        for (const pf::WidgetPtr& item : getItems()) {
            const int index = indexOf(*item).value_or(0);
            if (Row* row = getRow(index)) visit(*row, index);
        }
    }

protected:
    void initialize() override {
        CircleListView::initialize();
        setDelegate({.getDefaultItem = [this] { return pf::loadLayout(_options.layout); },
                     .getItemNumber = _options.count,
                     .initializeItem = [this](pf::Widget& item, int) { addRow(item); },
                     .setDataToItem = [this](pf::Widget& item, int index) { _options.fill(_rows.at(&item), index); },
                     .gap = _options.gap});
    }

private:
    void addRow(pf::Widget& item) {
        _rows.erase(&item);
        Row& row = _rows.try_emplace(&item, item).first->second;
        if (_options.setUp) _options.setUp(row);
    }

    Options _options;
    std::map<const pf::Widget*, Row> _rows;
};

}  // namespace gm::Common
