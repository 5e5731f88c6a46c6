// Labels and styled texts from texts in the text table's markup, standing free or in the place of a layout's label.
// For a text id, pass `rawTextWithStringID(id, parameters)`. A label that only needs a style: `UIStyle::apply`.
#pragma once

#include "model/core/texts.h"
#include "ui/text/label_factory.h"

namespace gm::Util {

using LabelPtr = std::shared_ptr<pf::Label>;
using StyledTextPtr = std::shared_ptr<Common::StyledText>;

/// Both give the new node the old one's parent, if it has one, and answer the new node.
pf::NodePtr replaceNode(pf::Node& oldNode, pf::NodePtr newNode, int zOrder = 0);
pf::NodePtr hideNode(pf::Node& oldNode, pf::NodePtr newNode, int zOrder = 0);

/// A label shows the first run only. Its markup wins over the config, that over the style, and that over the layout's
/// label, whose place, size and anchor it takes.
LabelPtr createLabel(std::string_view text, const pf::Label* layoutText = nullptr, Common::FontConfig config = {});
LabelPtr labelWithStyleID(std::string_view text, const pf::Label* layoutText, int styleId,
                          Common::FontConfig config = {});
inline LabelPtr labelWithStyleID(std::string_view text, int styleId) {
    return labelWithStyleID(text, nullptr, styleId);
}
/// Puts a styled label where the layout's label is, and removes that one, or with `replace` false hides it.
LabelPtr replaceLabel(pf::Label& layoutText, int styleId = 2, std::string_view text = " ", bool replace = true,
                      int zOrder = 0);

/// Every run in its own style; without a line width, wrapped at that of the layout's label. The width is all that a
/// rich text's configuration holds besides its elements, which the runs make.
StyledTextPtr createRichtext(std::string_view text, const pf::Label* layoutText = nullptr,
                             std::optional<double> maxLineWidth = {});

/// In the layout label's own colour and size, where the markup sets none.
LabelPtr labelFromUIText(const pf::Label& layoutText, std::string_view text = {});
StyledTextPtr richtextFromUIText(const pf::Label& layoutText, std::string_view text = {});

/// Markup shows as typed. `colorId` is an entry of the font colour table.
LabelPtr labelFromText(std::string_view text, int colorId = 4, double fontSize = 18);

/// White at 22 points, where neither the markup nor the caller says otherwise. A rich text with a line width is that
/// wide and 44 high, its text hanging from the top.
LabelPtr labelFromMarkup(std::string_view text, std::optional<double> maxLineWidth = {},
                         std::optional<pf::Color> color = {}, std::optional<double> fontSize = {});
StyledTextPtr richtextFromText(std::string_view text, std::optional<double> maxLineWidth = {},
                               std::optional<pf::Color> color = {}, std::optional<double> fontSize = {});

}  // namespace gm::Util
