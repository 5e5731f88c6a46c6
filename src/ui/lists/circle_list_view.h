// The recycling list: any number of data items, shown by a fixed handful of widgets that a delegate fills.
// Most screens use it through `RowList` ("ui/lists/row_list.h").
#pragma once

#include <deque>

#include "framework/timer/timer.h"
#include "platform/widgets/scroll_view.h"

namespace gm::Common {

/// What a list asks of its screen. Data indices count from 1.
struct ListDelegate {
    using ItemCall = std::function<void(pf::Widget& item, int index)>;

    /// The prototype, of which every item is a clone. Its height (in a horizontal list its width) is the items' pitch.
    std::function<pf::WidgetPtr()> getDefaultItem{};
    /// Must be cheap: it is also asked before each fill, so that no index beyond the data is ever passed on.
    std::function<int()> getItemNumber{};
    /// Once for each widget, before its first fill. The index may be one without data.
    ItemCall initializeItem{};
    /// Nothing is cleared between fills: set all that differs between items.
    ItemCall setDataToItem{};
    /// For each widget, in `finalize` only.
    std::function<void(pf::Widget& item)> finalizeItem{};
    double gap = 0;  ///< Added to the pitch.
};

/// The widgets are made one a frame, from 0.2 seconds after the build; `refresh`, `rebuild` and a jump wait for the
/// last.
///
/// It always scrolls along its own x axis. A vertical list is turned, so that its position is its top left corner,
/// its scroll offset is still x, and its ends are reported as `ReachedLeft` (top) and `ReachedRight` (bottom).
class CircleListView : public pf::ScrollView {
public:
    using Delegate = ListDelegate;
    using ScrollCallback = std::function<void(CircleListView&, pf::ScrollEvent)>;

    /// `size` is as seen on the screen. With a delegate and a size the list is built at once.
    explicit CircleListView(std::optional<Delegate> delegate = {}, std::optional<pf::Size> size = {},
                            pf::ScrollDirection direction = pf::ScrollDirection::Horizontal);

    /// A list that fills `holder`, such as an empty panel of a layout.
    static std::shared_ptr<CircleListView> addTo(pf::Node& holder, Delegate delegate,
                                                 pf::ScrollDirection direction = pf::ScrollDirection::Vertical);
    /// A delegate whose four operations only complain on the console.
    static Delegate createDelegate();

    /// Both build the list anew, dropping the widgets it had. The area's width is the length along the scroll axis.
    void setDelegate(Delegate delegate);
    void setAreaSize(pf::Size size);

    /// Fills the widgets again, with `fill` in place of `setDataToItem` if it is given.
    void refresh(Delegate::ItemCall fill = {});
    /// Reads the count again and sizes the content. It fills nothing: jump afterwards.
    void rebuild();
    /// Puts that item at the leading edge, or as near as the last full page allows, and goes `offset` points further.
    void jumpToItemByIndex(int index, double offset = 0);
    /// After the count has changed: `rebuild`, then a jump. `reload(getCurShowIndex())` stays where it is.
    void reload(int index = 1, double offset = 0);

    /// Makes the items report a tap, with their data index.
    void addEventListenerListView(std::function<void(int index)> listener);
    void setScrollViewTouchEventListener(ScrollCallback callback) { _scrollCallback.set(std::move(callback)); }

    bool isInited() const { return _step == CREATED; }
    /// The data index at the leading edge.
    int getCurShowIndex() const { return _showIndex; }
    std::optional<int> getCurSelectedIndex() const { return _itemSelectedIndex; }
    /// As read at the build or the last `rebuild`.
    int getItemNumber() const { return _itemNumber; }

    /// The widgets made so far, in the order of their indices; some stand for an index without data.
    std::vector<pf::WidgetPtr> getItems() const;
    /// The widget that shows that item; null when none does, or before the list `isInited`.
    pf::WidgetPtr getItemByIndex(int index) const;
    /// The same during creation too, and whether or not there is data for the index.
    pf::WidgetPtr getItemByIndexII(int index) const;
    /// The `position`-th of the widgets that lie within 2000 points of the content's start.
    pf::WidgetPtr getRealItemByIndex(int position) const;
    /// The data index that an item, or any widget inside one, stands for now.
    std::optional<int> indexOf(const pf::Node& node) const;

    /// Needed only to drop a list before its parent goes, or to run `finalizeItem`.
    void finalize();

protected:
    void initialize() override;
    /// Adds the list to `holder` so that it covers it.
    void cover(pf::Node& holder);

private:
    static constexpr int CREATED = -1;

    struct Item {
        pf::WidgetPtr widget;
        int index = 0;
    };
    struct Jump {
        int index = 1;
        double offset = 0;
    };
    struct HeldCalls {
        bool rebuild = false;
        std::optional<Jump> jump;
        std::optional<Delegate::ItemCall> refresh;
    };

    bool isVertical() const { return _orientation == pf::ScrollDirection::Vertical; }
    int lastShowIndex(int count) const { return std::max(1, count - _showItemNumber + 1); }
    int readCount() const;

    void build();
    void dropItems();
    void storeCount();
    void onCreationTick();
    void createNextItem();
    void finishCreation();
    Item makeItem(int index);
    void listenToTaps(pf::Widget& widget);

    void place(const Item& item, int count) const;
    void fill(Item item, const Delegate::ItemCall& setData) const;
    void onScroll(pf::ScrollEvent event);
    void followScroll();
    void shiftWindow(int showIndex, int count);
    void recycle(bool forward);

    pf::ScrollDirection _orientation;
    std::optional<Delegate> _delegate;
    bool _sized;
    pf::WidgetPtr _defaultItem;
    double _itemSpaceWidth = 1;
    int _showItemNumber = 0;
    int _itemNumber = 0;
    std::deque<Item>
        _itemList;  ///< Once created: the indices from `_showIndex` - 1 to `_showIndex` + `_showItemNumber`.
    int _showIndex = 1;
    int _step = 0;  ///< The data index to make a widget for next, or `CREATED`.
    fw::Timer _timer;
    bool _finishing = false;
    HeldCalls _held;
    pf::Handler<void(int)> _selectionListener;
    pf::Handler<void(CircleListView&, pf::ScrollEvent)> _scrollCallback;
    std::optional<int> _itemSelectedIndex;
};

using CircleListViewPtr = std::shared_ptr<CircleListView>;

}  // namespace gm::Common
