/*
 * Works on a tree of boxes that mirrors the elements, each box holding its widget, size and place
 * in line. Measuring passes the room down and brings sizes back up where an element takes its size
 * from its content; placing goes down from the root, with each parent's size final. A child may be
 * measured more than once, and the last measure before its widget is sized is the one that counts.
 * Positions in a line run right and down from the top left, while widgets are set from the bottom
 * left upwards, so cornerOf turns one into the other.
 */
#include "platform/layout/builder.h"

#include <algorithm>
#include <cmath>

#include "platform/layout/factory.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"

namespace pf::layout {
namespace {

/// A size of which either side may not be known yet.
struct Room {
    std::optional<double> width;
    std::optional<double> height;
};

struct Box {
    const Element* element;
    WidgetPtr widget;
    std::vector<Box> children;
    Size size;
    Vec2 cursor;  ///< In a row, column or grid: of its top left from theirs, to the right and downwards.

    Size footprint() const { return size * element->scale; }
    bool isInFlow() const { return !element->place && !element->free; }
};

Box makeBox(const Element& element, Color ink) {
    ink = element.ink.value_or(ink);
    Box box{&element, makeWidget(element, ink)};
    for (const Element& child : element.children) box.children.push_back(makeBox(child, ink));
    return box;
}

Size paddingOf(const Element& element) {
    return {element.padding.left + element.padding.right, element.padding.top + element.padding.bottom};
}

Room inside(Room room, const Element& element) {
    if (room.width) *room.width -= paddingOf(element).width;
    if (room.height) *room.height -= paddingOf(element).height;
    return room;
}

/// A panel without a row, column or grid has no size of its own, and neither has a scroll view.
std::optional<Length> lengthOf(const Element& element, bool horizontal) {
    if (const auto& given = horizontal ? element.width : element.height) return given;
    const bool fills = element.scrolls() || (element.kind == Kind::Panel && element.flow == Flow::None);
    return fills ? std::optional(Length{1, 0}) : std::nullopt;
}

// A half share less 10 points in a room of 200 gives 90. Fixed points need no room; a share of an
// unknown room stays unknown, and the element then takes its own size.
std::optional<double> resolve(std::optional<Length> length, std::optional<double> room) {
    if (!length || (length->share != 0 && !room)) return std::nullopt;
    return std::max(0.0, length->share * room.value_or(0) + length->points);
}

// Measuring

void measure(Box& box, Room room);

std::vector<Box*> flowing(Box& box) {
    std::vector<Box*> boxes;
    for (Box& child : box.children) {
        if (child.isInFlow()) boxes.push_back(&child);
    }
    return boxes;
}

/// Measures a row's or column's children; those that ask for all the room share what the others leave.
/// Answers the length that they take.
double measureLine(const std::vector<Box*>& boxes, bool row, double gap, Room room) {
    const auto along = [row](Size size) { return row ? size.width : size.height; };
    std::vector<Box*> sharing;
    // Needs at least one box, or the unsigned count of gaps would wrap; flowChildren sees to that.
    double length = gap * static_cast<double>(boxes.size() - 1);
    for (Box* box : boxes) {
        // Only a full share waits for the rest; a smaller one, such as a half, is measured here
        // against the whole room.
        if (lengthOf(*box->element, row).value_or(Length()).share == 1) {
            sharing.push_back(box);
            continue;
        }
        measure(*box, room);
        length += along(box->footprint());
    }
    auto& side = row ? room.width : room.height;
    // In a room of 300 with a gap of 10, one box of 80 and two that share, the length so far is
    // 100 and each sharer gets 200 / 2 = 100. With no known room they fall back on their own
    // sizes.
    if (side && !sharing.empty()) side = std::max(0.0, *side - length) / static_cast<double>(sharing.size());
    for (Box* box : sharing) {
        measure(*box, room);
        length += along(box->footprint());
    }
    return length;
}

Size lineUp(const std::vector<Box*>& boxes, const Element& element, Room room) {
    const bool row = element.flow == Flow::Row;
    // Swaps the sides for a column, so that the width of a turned size runs along the line and its
    // height across it.
    const auto turned = [row](Size size) { return row ? size : Size(size.height, size.width); };
    double gap = row ? element.gap.x : element.gap.y;
    const double length = measureLine(boxes, row, gap, room);
    double thickness = 0;
    for (const Box* box : boxes) thickness = std::max(thickness, turned(box->footprint()).height);

    // With no known room nothing is spare, and neither justify nor spread moves anything. Children
    // too long for the room make it negative, so centred ones stick out equally at both ends.
    const double spare = (row ? room.width : room.height).value_or(length) - length;
    const double breadth = (row ? room.height : room.width).value_or(thickness);
    if (element.spread && boxes.size() > 1) gap += spare / static_cast<double>(boxes.size() - 1);
    double along = spare * element.justify;
    for (Box* box : boxes) {
        const Size taken = turned(box->footprint());
        const double across = (breadth - taken.height) * element.align.value_or(0.5);
        box->cursor = row ? Vec2(along, across) : Vec2(across, along);
        along += taken.width + gap;
    }
    return turned({length, thickness});
}

Size fillGrid(const std::vector<Box*>& boxes, const Element& element, Room room) {
    const int columns = element.columns;
    // Rounds up: 7 boxes in 3 columns need 3 rows. interpret refuses fewer than one column.
    const int rows = (static_cast<int>(boxes.size()) + columns - 1) / columns;
    const Size gaps{element.gap.x * (columns - 1), element.gap.y * (rows - 1)};
    Room cellRoom;
    if (room.width) cellRoom.width = (*room.width - gaps.width) / columns;
    if (room.height) cellRoom.height = (*room.height - gaps.height) / rows;
    Size cell;
    for (Box* box : boxes) {
        measure(*box, cellRoom);
        cell = {std::max(cell.width, box->footprint().width), std::max(cell.height, box->footprint().height)};
    }

    const Size extent{cell.width * columns + gaps.width, cell.height * rows + gaps.height};
    const Vec2 corner{(room.width.value_or(extent.width) - extent.width) * element.align.value_or(0.5),
                      (room.height.value_or(extent.height) - extent.height) * element.justify};
    for (int i = 0; i < std::ssize(boxes); ++i) {
        // Box 4 of a three-column grid, counted from 0, goes to column 1 of row 1; a box smaller
        // than the cell is centred in it.
        const Vec2 step{(cell.width + element.gap.x) * (i % columns), (cell.height + element.gap.y) * (i / columns)};
        boxes[i]->cursor = corner + step + cell.center() - boxes[i]->footprint().center();
    }
    return extent;
}

/// Sizes and orders the children that are in the row, column or grid, and answers the size they need with the padding.
Size flowChildren(Box& box, Room outer) {
    const Element& element = *box.element;
    const auto boxes = flowing(box);
    const Room room = inside(outer, element);
    Size extent;
    // Both need a box: with none, fillGrid would count no rows and divide by them.
    if (!boxes.empty()) extent = (element.flow == Flow::Grid ? fillGrid : lineUp)(boxes, element, room);
    return {extent.width + paddingOf(element).width, extent.height + paddingOf(element).height};
}

/// The size of a panel that has no room to fill: enough for its largest child.
Size hugChildren(Box& box, Room outer) {
    Size extent;
    // Counts placed and free children too, unlike flowChildren, but not their offsets.
    for (Box& child : box.children) {
        measure(child, inside(outer, *box.element));
        extent = {std::max(extent.width, child.footprint().width), std::max(extent.height, child.footprint().height)};
    }
    return {extent.width + paddingOf(*box.element).width, extent.height + paddingOf(*box.element).height};
}

Size ownSize(Box& box, Room known) {
    const Element& element = *box.element;
    if (element.kind == Kind::Label) {
        box.widget->setSize({known.width.value_or(0), known.height.value_or(0)});
    } else if (element.flow != Flow::None) {
        return flowChildren(box, known);
    } else if (element.kind == Kind::Panel || element.scrolls()) {
        return hugChildren(box, known);
    }
    return box.widget->size();
}

void measure(Box& box, Room room) {
    const Room known{resolve(lengthOf(*box.element, true), room.width),
                     resolve(lengthOf(*box.element, false), room.height)};
    // Labels go through ownSize even with both sides known, because that is where their widget
    // gets its size: applySizeAndAnchor leaves it alone. For the others a known size makes
    // measuring the children needless here, as placing does it.
    const bool complete = known.width && known.height && box.element->kind != Kind::Label;
    const Size own = complete ? Size() : ownSize(box, known);
    box.size = {known.width.value_or(own.width), known.height.value_or(own.height)};
}

// Placing

/// A label hangs on the side it stands at, so that a text set later grows away from there.
Vec2 labelAnchor(const Element& label, const Element* parent) {
    Vec2 side = anchor::Center;
    if (label.place) {
        side = label.place->side.value_or(side);
    } else if (parent && parent->flow == Flow::Row) {
        side = anchor::Left;
    } else if (parent && parent->flow == Flow::Column) {
        // A label of given width and open height hangs from its top, so that added lines run
        // downwards; the others are centred in height.
        side = {parent->align.value_or(0.5), label.width && !label.height && !label.fit ? 1 : 0.5};
    }
    // Counts on both enumerations running 0, 1, 2, from left to right and from top to bottom. The
    // vertical one is turned round since y grows upwards: a top of 0 gives 1.
    if (label.hAlign) side.x = static_cast<int>(*label.hAlign) / 2.0;
    if (label.vAlign) side.y = 1 - static_cast<int>(*label.vAlign) / 2.0;
    return side;
}

void applySizeAndAnchor(Box& box, const Element* parent) {
    const Element& element = *box.element;
    if (const auto label = std::dynamic_pointer_cast<Label>(box.widget)) {
        const Vec2 side = labelAnchor(element, parent);
        label->setAnchor(side);
        label->setAlignment(static_cast<HAlign>(std::lround(side.x * 2)),
                            static_cast<VAlign>(2 - std::lround(side.y * 2)));
    } else if (element.kind == Kind::Digits) {
        box.widget->setAnchor(labelAnchor(element, parent));
    } else if (element.width || element.height || box.size != box.widget->size()) {
        box.widget->setSize(box.size);
    }
    // Last, so that the element's own anchor wins over the one worked out above.
    if (element.anchor) box.widget->setAnchor(*element.anchor);
}

/// The bottom left of a child within `area`, the part of its parent's space that it may use.
Vec2 cornerOf(const Box& box, const Rect& area, bool flows) {
    const Size taken = box.footprint();
    // With the area's top at 100, a cursor 20 down and a height of 30, the bottom lies at 50.
    if (flows) return {area.x + box.cursor.x, area.top() - box.cursor.y - taken.height};
    const Place place = box.element->place.value_or(Place{anchor::Center, {}});
    // Without a side the offset says where the widget's anchor goes, counted from the origin of
    // the parent's space, so the padding has no say.
    if (!place.side)
        return place.offset - Vec2(taken.width * box.widget->anchor().x, taken.height * box.widget->anchor().y);
    const Vec2 side = *place.side;
    // Offsets lead inwards from the right and top edges: in a width of 200 from 0, a box of 50 at
    // the right with an offset of 10 starts at 150 - 10 = 140.
    return {area.x + (area.width - taken.width) * side.x + (side.x == 1 ? -place.offset.x : place.offset.x),
            area.y + (area.height - taken.height) * side.y + (side.y == 1 ? -place.offset.y : place.offset.y)};
}

/// Whether the element only groups or backs its children, so that they can stand beside it instead of inside.
bool isSeeThrough(const Element& element) {
    // Whatever acts on the children through their parent, such as a scale or a clip, rules this
    // out, since they would no longer stand below it.
    return (element.kind == Kind::Panel || element.kind == Kind::Image) && element.name.empty() && element.tag == -1 &&
           !element.hidden && !element.clip && !element.grey && element.zOrder == 0 && element.scale == 1 &&
           element.rotation == 0 && element.opacity == 255;
}

bool leavesNoTrace(const Element& element) {
    return isSeeThrough(element) && element.picture.empty() && !element.fill && !element.touch.value_or(false);
}

void placeChildren(Box& box, Node& holder, Vec2 origin);

void placeChild(Box& box, Node& holder, Vec2 corner) {
    const Vec2 anchor = box.widget->anchor();
    const Size taken = box.footprint();
    box.widget->setPosition(corner + Vec2(taken.width * anchor.x, taken.height * anchor.y));
    if (!leavesNoTrace(*box.element)) holder.addChild(box.widget);
    if (isSeeThrough(*box.element)) {
        placeChildren(box, holder, corner);
    } else {
        placeChildren(box, *box.widget, {});
    }
}

void addListItems(Box& box, ListView& list) {
    const Room room = inside({box.size.width, box.size.height}, *box.element);
    for (Box& child : box.children) {
        // The side along the list is left open, so an item takes its own length there and a share
        // of it cannot be resolved.
        measure(child, box.element->horizontal ? Room{{}, room.height} : Room{room.width, {}});
        applySizeAndAnchor(child, box.element);
        placeChildren(child, *child.widget, {});
        list.addItem(child.widget);
    }
}

/// Lines the children up, and answers the size of the space they stand in: a scroll view's content may outgrow it.
Size prepareSpace(Box& box) {
    const Element& element = *box.element;
    const bool scrolls = element.kind == Kind::Scroll;
    if (element.flow == Flow::None && (!scrolls || box.children.empty())) return box.size;
    Room room{box.size.width, box.size.height};
    if (!scrolls) {
        flowChildren(box, room);
        return box.size;
    }
    // Content may grow only along a side with no known room: the width of a horizontal view, the
    // height of any other, and the width too with `bothWays`.
    if (element.horizontal || element.bothWays) room.width.reset();
    if (!element.horizontal) room.height.reset();
    // Children that do not flow stand in the content, which is as large as the largest of them, not in the window.
    auto& view = static_cast<ScrollView&>(*box.widget);
    view.setContentSize(element.flow == Flow::None ? hugChildren(box, room) : flowChildren(box, room));
    return view.contentSize();
}

/// `origin` is where the box's bottom left lies in `holder`, the node that gets the children.
void placeChildren(Box& box, Node& holder, Vec2 origin) {
    const Element& element = *box.element;
    if (element.kind == Kind::List) return addListItems(box, static_cast<ListView&>(*box.widget));
    const Rect whole({}, prepareSpace(box));
    const Rect padded(element.padding.left, element.padding.bottom, whole.width - paddingOf(element).width,
                      whole.height - paddingOf(element).height);
    for (Box& child : box.children) {
        const Rect& area = child.element->free ? whole : padded;
        const bool flows = element.flow != Flow::None && child.isInFlow();
        // Children in line were measured by prepareSpace; measuring them here against the whole
        // area would give one that shares the room all of it.
        if (!flows) measure(child, {area.width, area.height});
        // Has to come before the corner is taken, as cornerOf reads the widget's anchor.
        applySizeAndAnchor(child, &element);
        placeChild(child, holder, origin + cornerOf(child, area, flows));
    }
}

}  // namespace

WidgetPtr build(const Element& root, Color ink) {
    Box box = makeBox(root, ink);
    measure(box, {DESIGN_SIZE.width, DESIGN_SIZE.height});
    applySizeAndAnchor(box, nullptr);
    const Vec2 anchor = box.widget->anchor();
    // Puts the root's bottom left at the origin, whatever its anchor is.
    box.widget->setPosition(box.footprint().width * anchor.x, box.footprint().height * anchor.y);
    placeChildren(box, *box.widget, {});
    return box.widget;
}

}  // namespace pf::layout
