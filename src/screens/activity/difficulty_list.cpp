/*
 * Builds a horizontal list whose items are described by the caller's `look` function and keeps
 * track of the one chosen. The list calls back into this object to set up and fill its items. A
 * tap goes through `select`, which refills the list to move the highlight, and then to the
 * caller's `onSelect`.
 */
#include "screens/activity/difficulty_list.h"

#include "framework/view.h"
#include "model/core/context.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/lists/circle_list_view.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

constexpr char HEAD[] = "head";

}  // namespace

DifficultyList::DifficultyList(fw::View& owner, pf::Node& holder, Options options, int selected)
    : _owner(owner), _options(std::move(options)), _selected(selected) {
    // The callbacks capture `this`, so the object must stay at its address while the list may
    // still call them.
    Common::ListDelegate delegate{
        .getDefaultItem = [layout = _options.layout] { return pf::loadLayout(layout); },
        .getItemNumber = _options.count,
        .initializeItem =
            [this, head = _options.head](pf::Widget& item, int) {
                // Read from the first item before `fill` can turn a title white; later items need
                // not be read.
                if (!_openTitleColor) _openTitleColor = item.child<pf::Label>("hardDesc")->textColor();
                const auto holder = item.child<pf::Widget>("PanelHead");
                auto picture = holder->add<pf::Image>(head);
                // `fill` finds the picture again by this name in order to grey it.
                picture->setName(HEAD);
                picture->setPosition(holder->size().center());
            },
        .setDataToItem = [this](pf::Widget& item, int index) { fill(item, index); },
    };
    _list = holder.add<Common::CircleListView>(std::move(delegate), holder.size(), pf::ScrollDirection::Horizontal);
}

DifficultyList::~DifficultyList() {
    // Ends the list before the members that its callbacks use are destroyed.
    _list->finalize();
}

// Items are reused for other indexes, so everything that depends on the index is set on each call,
// including the tap handler, which would otherwise select the item's former index.
void DifficultyList::fill(pf::Widget& item, int index) {
    const DifficultyLook look = _options.look(index);
    item.setName("difficulty" + std::to_string(index));  // so that a journey can name it
    const auto title = item.child<pf::Label>("hardDesc");
    title->setText("难度" + Context::getTxtByNum(index).value_or(std::to_string(index)));
    // A closed difficulty's numeral turns white; an item reused for an open one takes the layout's colour back.
    title->setTextColor(look.open ? _openTitleColor.value_or(title->textColor())
                                  : Util::colorWithId(FONT_COLOR::WHITE));
    item.child<pf::Image>("hardBg")->setPicture(look.background);
    item.child("PanelHead/" + std::string(HEAD))->setGrey(!look.open);
    item.child<pf::Label>("openlevel")->setText(look.openLevel);
    item.child("selectBg")->setVisible(index == _selected);
    item.setTouchEnabled(true);
    item.setOnTap(_owner.makeHandle([this, index] {
        // The selection is stored first, so `onSelect` already sees the new index in `selected()`.
        select(index);
        if (_options.onSelect) _options.onSelect(index);
    }));
}

// Refilling the items clears the old highlight as well as setting the new one. `onSelect` is not
// called here.
void DifficultyList::select(int index) {
    _selected = index;
    _list->refresh();
}

void DifficultyList::refresh() {
    _list->refresh();
}

void DifficultyList::jumpTo(int index) {
    _list->jumpToItemByIndex(index);
}

}  // namespace gm::Activity
