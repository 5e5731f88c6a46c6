/*
 * Looks a number up and answers a node together with the room it takes in a line and its offset
 * there, which TextFlow needs to set it beside text.
 */
#include "ui/text/rich_text_pictures.h"

#include "platform/widgets/image.h"
#include "ui/models/effect.h"

namespace gm::RichTextPictures {
namespace {

constexpr double PIC_SCALE = 0.5;
constexpr double ICON_SCALE = PIC_SCALE + 0.2;
constexpr double ICON_MARGIN = 10;

TextFlow::Picture face(int number) {
    const auto effect = Plugin::Effect::create();
    effect->poolArmature = false;
    effect->setEffectId(FACE_START_NUM + number);
    effect->play();
    effect->scaleTo(PIC_SCALE);
    // The room is the scaled size, 50 * 0.5 = 25 each way.
    return {effect->ui(), {FACE_SIZE * PIC_SCALE, FACE_SIZE * PIC_SCALE}, {10, 10}};
}

TextFlow::Picture icon(std::string_view picture, double rise) {
    const auto image = pf::make<pf::Image>(picture);
    image->setAnchor({0, 0.1});
    image->setScale(ICON_SCALE);
    // The margin shrinks with the image: a width of 40 takes (40 + 10) * 0.7 = 35.
    return {image, {(image->width() + ICON_MARGIN) * ICON_SCALE, image->height() * ICON_SCALE}, {0, rise}};
}

}  // namespace

// 0, 24 and 25, for example, answer nothing.
std::optional<TextFlow::Picture> create(int number) {
    if (number == VOICE) return icon("yuyintishi.png", 0);
    if (number == ARROW) return icon("arm_jiantou.png", 5);
    if (number >= 1 && number <= FACE_COUNT) return face(number);
    return std::nullopt;
}

}  // namespace gm::RichTextPictures
