/*
 * Builds the nodes that an encyclopedia page stacks in its list. Heights depend on how the text
 * wraps, so each function makes its contents first, measures them, and only then sizes the block
 * around them. Coordinates grow upwards from the bottom left corner, which is why contents are
 * placed by subtracting from the block's height. Tables pass each row's cells and measured heights
 * to line(), then stack the finished lines from the top.
 */
#include "screens/system_option/helper_blocks.h"

#include <algorithm>

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "ui/text/rich_text_field.h"

namespace gm::GameHelper {
namespace {

// Placed 5 from the left in textBlock, this leaves 5 free on either side of the 700 wide page.
constexpr double TEXT_WIDTH = 690;
constexpr double TEXT_SIZE = 18;
constexpr double PLATE_HEIGHT = 36;
constexpr double HEADER_HEIGHT = 36;
constexpr double CELL_PAD = 8;
constexpr double GAP = 8;

// Setting the text with its width wraps it, so the size can be read as soon as this returns.
std::shared_ptr<RichTextField> field(const std::string& text, double width, int color) {
    const auto made = pf::make<RichTextField>();
    made->setText(text, width, TEXT_SIZE, color);
    return made;
}

pf::NodePtr plateOfWidth(const std::string& title, double width) {
    const auto plate = pf::make<pf::Image>("common_biaotidiban.png");
    plate->setSize({width, PLATE_HEIGHT});
    // Anchored at its bottom left, so callers position the plate by its lower edge.
    plate->setAnchor({0, 0});
    const auto label = plate->add<pf::Label>(title, 20.0);
    label->setAnchor({0, 0.5});
    label->setPosition({12, PLATE_HEIGHT / 2});
    return plate;
}

/// A row of `height` with each cell centred in its column; texts are placed by their top left corner.
pf::NodePtr line(const std::vector<Column>& columns, const std::vector<pf::NodePtr>& cells,
                 const std::vector<double>& heights, double height) {
    const auto row = pf::make<pf::Panel>(pf::Size{PAGE_WIDTH, height});
    double x = 0;
    // Stops at the shorter list: a row with too few cells leaves its last columns blank.
    for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
        const auto& cell = cells[i];
        if (const auto text = std::dynamic_pointer_cast<RichTextField>(cell)) {
            // A text using 100 of a 200 wide column starts 50 in; one too wide to centre still
            // keeps the padding on its left.
            const double left = (columns[i].width - text->usedWidth()) / 2;
            // This is the text's top edge: in a row 56 high, a text of 20 gets its top at 38 and
            // its bottom at 18, with 18 free on both sides.
            text->setPosition({x + std::max(CELL_PAD, left), (height + heights[i]) / 2});
        } else {
            cell->setAnchor({0.5, 0.5});
            cell->setPosition({x + columns[i].width / 2, height / 2});
        }
        row->addChild(cell);
        x += columns[i].width;
    }
    return row;
}

}  // namespace

pf::NodePtr titlePlate(const std::string& title) {
    return plateOfWidth(title, 320);
}

pf::NodePtr textBlock(const std::string& title, const std::string& content) {
    const auto text = field(content, TEXT_WIDTH, LCColor::BLACK);
    // With a title and content 100 high, the plate takes 44 and the block 152: the plate sits at
    // 116, the text's top at 108, and 8 stay free below. Without a title the block is 108 and the
    // text starts at its top.
    const double plate = title.empty() ? 0 : PLATE_HEIGHT + GAP;
    const double height = plate + text->getSize().height + GAP;
    const auto block = pf::make<pf::Panel>(pf::Size{PAGE_WIDTH, height});
    if (!title.empty()) {
        const auto titleNode = titlePlate(title);
        titleNode->setPosition({0, height - PLATE_HEIGHT});
        block->addChild(titleNode);
    }
    text->setPosition({5, height - plate});
    block->addChild(text);
    return block;
}

pf::NodePtr pictureBlock(const std::string& frame) {
    const auto picture = pf::make<pf::Image>(frame);
    // The gap is split by centring, 4 above the picture and 4 below.
    const auto block = pf::make<pf::Panel>(pf::Size{PAGE_WIDTH, picture->height() + GAP});
    picture->setPosition({PAGE_WIDTH / 2, block->height() / 2});
    block->addChild(picture);
    return block;
}

pf::NodePtr tableBlock(const std::vector<Column>& columns, const std::vector<TableRow>& rows) {
    std::vector<pf::NodePtr> lines;
    double total = 0;
    {
        const auto header = pf::make<pf::Image>("new_diban3.png");
        header->setNineSlice();
        header->setSize({PAGE_WIDTH, HEADER_HEIGHT});
        header->setAnchor({0, 0});
        double x = 0;
        for (const auto& column : columns) {
            const auto label = header->add<pf::Label>(column.title, TEXT_SIZE);
            label->setPosition({x + column.width / 2, HEADER_HEIGHT / 2});
            x += column.width;
        }
        lines.push_back(header);
        total += HEADER_HEIGHT;
    }
    for (const TableRow& row : rows) {
        std::vector<pf::NodePtr> cells;
        std::vector<double> heights;
        double height = 0;
        // Cells beyond the last column are dropped, as there is no width to wrap them to.
        for (std::size_t i = 0; i < row.size() && i < columns.size(); ++i) {
            pf::NodePtr cell;
            double cellHeight = 0;
            // A cell with a maker uses its node, and any text it also has is ignored.
            if (row[i].make) {
                cell = row[i].make();
                cellHeight = cell->height();
            } else {
                const auto text = field(row[i].text, columns[i].width - 2 * CELL_PAD, LCColor::BLACK);
                cellHeight = text->getSize().height;
                cell = text;
            }
            cells.push_back(cell);
            heights.push_back(cellHeight);
            // The tallest cell decides the row: cells of 20 and 60 give 60, and 76 with the
            // padding.
            height = std::max(height, cellHeight);
        }
        height += 2 * CELL_PAD;
        const auto made = line(columns, cells, heights, height);
        const auto divider = pf::make<pf::Image>("fengexian.png");
        divider->setSize({PAGE_WIDTH, 2});
        divider->setAnchor({0, 0});
        // Lies along the row's lower edge within the padding, so it adds nothing to the height.
        made->addChild(divider);
        lines.push_back(made);
        total += height;
    }
    const auto block = pf::make<pf::Panel>(pf::Size{PAGE_WIDTH, total + GAP});
    // Works down from the top: a header of 36 and one row of 76 make a block of 120, with the
    // header at 84, the row at 8 and the gap left beneath. Without rows the header stands alone.
    double top = block->height();
    for (const auto& made : lines) {
        top -= made->height();
        made->setPosition({0, top});
        block->addChild(made);
    }
    return block;
}

}  // namespace gm::GameHelper
