#include "ui/dialogs/floating_text.h"

#include <algorithm>
#include <cmath>

#include "framework/game/state.h"
#include "model/core/markup.h"
#include "platform/actions/actions.h"
#include "ui/popup_layers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Common::FloatingText {
namespace {

constexpr double POP_TIME = 0.18;
constexpr double SETTLE_TIME = 0.06;
constexpr double HOLD_TIME = 0.5;
constexpr double RISE_TIME = 0.68;
constexpr double RISE = 68;
constexpr double START_SCALE = 0.6;
constexpr double RICH_FONT_SIZE = 22;
/// Floats that start together, such as a sale's result and the gold it brought, take lanes this far apart.
constexpr double LANE = 48;
constexpr int LANES = 4;
/// How far a float has to have risen to leave its lane.
constexpr double RISEN = 1;
constexpr char FLOAT_NAME[] = "floating_text";

struct Place {
    pf::NodePtr parent;
    pf::Vec2 position;
};

/// The start, or a lane below it while a float that has not yet risen holds the start. One that has begun to rise and
/// fade gives its lane up, so that floats which follow each other, as the gains do, keep to the first lane and stay
/// clear of what lies below it.
pf::Vec2 freeLane(const pf::Node& parent, pf::Vec2 start) {
    const auto holds = [&start](const pf::NodePtr& child) {
        return child->name() == FLOAT_NAME && std::abs(child->y() - start.y) < RISEN;
    };
    for (int lane = 1; lane < LANES && std::ranges::any_of(parent.children(), holds); ++lane) start.y -= LANE;
    return start;
}

Place placeOf(const Options& options) {
    const pf::NodePtr parent = options.parent ? options.parent : popupParent(fw::Layer::Float);
    if (options.startPosition) return {parent, *options.startPosition};
    return {parent, freeLane(*parent, pf::Vec2(parent->width() * 0.5, parent->height() * 0.68))};
}

pf::Action riseAndGo() {
    return pf::sequence(pf::spawn(pf::moveBy(RISE_TIME, {0, RISE}), pf::fadeOut(RISE_TIME)), pf::removeSelf());
}

void popUp(const pf::NodePtr& node, const Place& place, int order) {
    const auto easeOut = [](const pf::Action& action) { return pf::ease(pf::Ease::Out, action, 2.5); };
    node->setScale(START_SCALE);
    node->setOpacity(128);
    node->setPosition(place.position);
    node->setName(FLOAT_NAME);
    node->runAction(pf::sequence(pf::spawn(easeOut(pf::scaleTo(POP_TIME, 1.1)), easeOut(pf::fadeIn(POP_TIME))),
                                 easeOut(pf::scaleTo(SETTLE_TIME, 1)), pf::delay(HOLD_TIME), riseAndGo()));
    place.parent->addChild(node, order);
}

/// As wide as `width` and a share of the picture's own width.
pf::NodePtr addPlate(const Place& place, double width, double share, int order) {
    auto plate = UiFactory::createImage("huihediban.png", {.x = place.position.x, .y = place.position.y});
    if (plate->width() > 0) plate->setScaleX(width / plate->width() + share);
    plate->setName(FLOAT_NAME);
    plate->runAction(pf::sequence(pf::delay(POP_TIME + SETTLE_TIME + HOLD_TIME), riseAndGo()));
    place.parent->addChild(plate, order);
    return plate;
}

}  // namespace

void runText(std::string_view text, const Options& options) {
    if (text.empty()) return;
    const Place place = placeOf(options);
    // Texts arrive with their parameters filled in, and a "<" in a name must not be taken for a tag.
    const auto label = UiFactory::createUiText(unescapeMarkup(text));
    UIStyle::apply(*label, options.styleID);
    addPlate(place, label->width() * START_SCALE * 3 / 2, 0.2, options.order);
    popUp(label, place, options.order);
}

void runTextWithColor(std::string_view text, const Options& options) {
    if (text.empty()) return;
    const pf::Size words = RichTextField::getWordSize(text, RICH_FONT_SIZE);
    const auto plate = addPlate(placeOf(options), words.width, 0.12, options.order);
    const auto field = plate->add<RichTextField>();
    field->setText(text, RichTextField::DEF_WIDTH, RICH_FONT_SIZE);
    field->setScaleX(1 / plate->scaleX());
    // Centred by the width its lines take, which tags counted as letters in the plate's measure would overstate.
    field->setPosition((plate->width() - field->usedWidth() * field->scaleX()) / 2,
                       plate->height() / 2 + words.height / 2 + 6);
}

void runNode(const pf::NodePtr& node, const Options& options) {
    const pf::NodePtr parent = options.parent ? options.parent : fw::currentState().getLayer(fw::Layer::Float);
    popUp(node, placeOf({parent, options.startPosition}), 0);
}

void runNodeWithSubNodes(const pf::NodePtr& parentNode, const std::vector<pf::NodePtr>& subNodes,
                         const Options& options) {
    for (const pf::NodePtr& node : subNodes) {
        if (node) node->runAction(pf::sequence(pf::delay(RISE_TIME), pf::fadeOut(RISE_TIME)));
    }
    popUp(parentNode, placeOf(options), 0);
}

}  // namespace gm::Common::FloatingText
