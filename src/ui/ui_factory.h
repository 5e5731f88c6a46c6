// Builds the small widgets that screens add in code. A picture is a sheet's frame or a file, whichever the name is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/button.h"
#include "platform/widgets/edit_box.h"
#include "ui/ui_style.h"

namespace gm {
class RichTextField;
}
namespace gm::Util {
class UIItemIcon;
}

namespace gm::UiFactory {

struct ImageOptions {
    pf::Vec2 anchorPoint{0.5, 0.5};
    double x = 0;
    double y = 0;
    double opacity = 255;
    double scaleX = 1;
    double scaleY = 1;
};
/// Any image turns grey, and back, with `setGrey`.
std::shared_ptr<pf::Image> createImage(std::string_view picture, const ImageOptions& options = {});

struct ButtonOptions {
    std::string name{};  ///< The title.
    pf::Vec2 anchorPoint{0.5, 0.5};
    double x = 0;
    double y = 0;
};
std::shared_ptr<pf::Button> createButton(std::string_view normalImage, std::string_view selectedImage = {},
                                         std::string_view disableImage = {}, const ButtonOptions& options = {});

struct TextButtonOptions {
    std::optional<pf::Size> size{};
    double fontSize = 20;
    std::string text = " ";
    double x = 0;
    double y = 0;
};
std::shared_ptr<pf::Button> createTextScale9Button(std::string_view normalImage, std::string_view selectedImage,
                                                   std::string_view disableImage, const TextButtonOptions& options);

/// Anchored at its centre. `fontColorType` is an id of the font colour table.
std::shared_ptr<pf::Label> createUiText(std::string text = " ", double fontSize = 18,
                                        int fontColorType = FONT_COLOR::WHITE);

std::shared_ptr<Util::UIItemIcon> createItemCellWithCountAndLvl(int itemId, int level, std::int64_t count,
                                                                bool showBg = false, bool showTip = false);

inline constexpr std::string_view NOTICE_WIDGET_NAME = "util_notice_widget";
/// Adds or removes the mark that asks for attention; by default it sits in the top right corner. `pos` counts from the
/// parent's bottom left. Answers the mark's holder only when it was added now.
pf::NodePtr handleNoticeWidget(const pf::NodePtr& parent, bool isShow, std::optional<pf::Vec2> pos = {});

/// One font serves every field, and the keyboard's return key has no kinds here: so no font name or return type.
struct EditBoxOptions {
    std::string placeHolder{};
    std::optional<double> fontSize{};
    std::optional<pf::Color> fontColor{};
    std::optional<pf::Color> placeholderFontColor{};
    int maxLeng = 0;
    pf::EditBox::Mode inputMode = pf::EditBox::Mode::SingleLine;
    bool allCapitals = false;
    pf::Vec2 anchorPoint{0.5, 0.5};
    double x = 0;
    double y = 0;
};
/// It has no background of its own.
std::shared_ptr<pf::EditBox> createEditBox(double width, double height, const EditBoxOptions& options = {});

/// The guide's moving hand, added to `parent` or else to the target. `guideDir` is "handDown", "handUp" or neither.
std::shared_ptr<pf::Image> createHandGuideWidget(pf::Node& target, std::optional<pf::Vec2> pos = {},
                                                 pf::Node* parent = nullptr, std::string_view guideDir = {});

struct UnderLineTextOptions {
    double wordSize = 18;
    int wordColor = LCColor::BROWN;
    std::optional<double> maxLength{};  ///< The line width; without it, all stands on one line.
    int lineNum = -1;
    pf::Vec2 pos{};  ///< Of the top left corner, which is the field's origin whatever its anchor: so it takes none.
};
/// `content` underlined, between two plain texts. A tap on any of the three runs `onTap`.
std::shared_ptr<RichTextField> createUnderLineText(std::string_view content, const UnderLineTextOptions& options = {},
                                                   std::function<void()> onTap = {}, std::string_view preContent = {},
                                                   std::string_view afterContent = {});

/// A line along the bottom edge, as wide as the label is now, in place of an earlier one.
void addUnderLineToLabel(pf::Node& label, int color = FONT_COLOR::BROWN, double height = 1);
void removeUnderLineToLabel(pf::Node& label);

}  // namespace gm::UiFactory
