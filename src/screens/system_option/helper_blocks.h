// The pieces of an encyclopedia page: text blocks with their title plates, tables and pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/nodes/node.h"

namespace gm::GameHelper {

inline constexpr double PAGE_WIDTH = 700;

/// The plate's title, when there is one, above the content wrapped at 690.
pf::NodePtr textBlock(const std::string& title, const std::string& content);
/// A title plate alone.
pf::NodePtr titlePlate(const std::string& title);
pf::NodePtr pictureBlock(const std::string& frame);

struct Column {
    std::string title;
    double width;
};
/// A cell is rich text, or a node that the table centres in its cell.
struct Cell {
    std::string text;
    std::function<pf::NodePtr()> make = {};
};
using TableRow = std::vector<Cell>;

/// White titles on their dark strip, then a line a row in black, each with a divider under it.
pf::NodePtr tableBlock(const std::vector<Column>& columns, const std::vector<TableRow>& rows);

}  // namespace gm::GameHelper
