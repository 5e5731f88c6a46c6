// Reuses laid-out rich texts, by their text.
#pragma once

#include "ui/text/rich_text_field.h"

namespace fw::RichTextPool {

/// A reused field keeps the layout that it was made with.
gm::RichTextPtr getLabel(const std::string& text, double width = gm::RichTextField::DEF_WIDTH,
                         double size = gm::RichTextField::DEF_FONTSIZE, int color = gm::LCColor::WHITE,
                         int lineNum = gm::RichTextField::ALL_LINES, double leading = gm::RichTextField::DEF_LEADING);
void freeLabel(const gm::RichTextPtr& label);

}  // namespace fw::RichTextPool
