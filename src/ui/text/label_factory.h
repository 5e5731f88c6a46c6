// Builds one-colour labels, and texts of several styled runs, from font configs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/label.h"

namespace gm::Common {

struct FontConfig {
    std::optional<std::string> text{};
    std::optional<double> fontSize{};
    std::optional<pf::Color> fontColor{};
    // For labels only. `vAlignment` counts only together with `hAlignment`.
    std::optional<double> maxLineWidth{};
    std::optional<pf::HAlign> hAlignment{};
    std::optional<pf::VAlign> vAlignment{};
    // For runs only. `fontColorID` is an entry of the factory's own palette, not of the font colour table.
    std::optional<int> fontColorID{};
    std::optional<pf::Color> outlineColor{};
    std::optional<int> outlineColorID{};
    std::optional<double> outlineSize{};
};

struct RichtextConfig {
    std::optional<double> maxLineWidth{};
    std::vector<FontConfig> elementConfigList{};
};

/// Runs of text, each in its own style, anchored at the centre. A run's labels are tagged with its number, from 1.
/// Without a line width it takes the size of its text; with one it is that wide and 0 high, the text hanging below,
/// and a size set later keeps the text in its top left corner.
class StyledText : public pf::Widget {
public:
    explicit StyledText(RichtextConfig config = {}) : _config(std::move(config)) {}

    std::string shownText() const override;
    bool speaksForChildren() const override { return true; }

protected:
    void initialize() override;
    pf::NodePtr cloneSelf() const override { return std::make_shared<StyledText>(*this); }
    /// The text stays in the top left corner.
    void onSizeChanged() override;

private:
    RichtextConfig _config;
    double _top = 0;
};

namespace LabelFactory {

/// Completes the config of a run.
void setDefault(FontConfig& fontConfig);
/// White at 18 points unless the config says otherwise; never outlined.
std::shared_ptr<pf::Label> createLabel(const FontConfig& labelConfig);
std::shared_ptr<StyledText> createRichtext(RichtextConfig rtConfig = {});
/// Wraps the label's text in an area of that width, whose height is a generous estimate for the present text.
void setMaxLineWidth(pf::Label& label, double width);

}  // namespace LabelFactory

}  // namespace gm::Common
