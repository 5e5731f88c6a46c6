// One row of the item detail view's list: a heading or a text, as high as its words need.
#pragma once

#include <string>

#include "platform/widgets/panel.h"

namespace gm::Pack {

/// Of several texts in one row, the last sets the height.
class ItemInfoCell : public pf::Panel {
public:
    enum class Kind { TITLE, CONTENT };

    /// A content text ends with a line break, and its row is shorter by this much.
    static constexpr double BLANK_LINE = 20;

    ItemInfoCell(pf::Size size, Kind kind);

    void addImage(std::string_view frame, pf::Vec2 position = {});
    void addText(const std::string& text, int styleId, pf::Vec2 position);
    /// Each "{n}" becomes a link that follows the row n of the redirect table.
    void addRichText(std::string_view text, pf::Vec2 position);

private:
    void setRowHeight(double height) { setSize({width(), height}); }

    Kind _kind;
};

}  // namespace gm::Pack
