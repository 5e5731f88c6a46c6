/*
 * Turns the name of a pointer kind into a moving picture beside a control, and measures what that
 * picture covers. Each kind is one row of a constant table: createGuideRes reads the row to draw,
 * while pointerShifts and pointerReach read the same row, so the other places offered and the area
 * reported match what is drawn. Positions are on the screen, with y up. A second group of
 * functions collects the boxes or nodes of figures and panels in view, asking the scene or the
 * battle anew on each call. A last helper grows a node into view.
 */
#include "screens/guide/guide_pictures.h"
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/flow/fight_manager.h"
#include "battle/rules/fight_config.h"
#include "framework/view.h"
#include "model/core/route.h"
#include "model/core/world_status.h"
#include "platform/actions/actions.h"
#include "platform/base/error.h"
#include "platform/widgets/image.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "ui/dialogs/float_places.h"
#include "ui/models/armature.h"
#include "ui/models/effect.h"
#include "ui/popup_layers.h"

namespace gm::GuideResourceFactory {
namespace {

constexpr double MOVE_SECONDS = 0.5;
constexpr double FADE_IN_SECONDS = 0.2;

enum class Flip { NONE, X, Y, BOTH };

/// One kind of pointer: its picture, how it is turned, where it is pinned, and how it moves.
struct Pointer {
    // Compared whole with the step's arrow type, case included.
    std::string_view kind;
    // The middle of the file name: popSide becomes guide_popSide.png in getPicPath. The value
    // handRight also tells pointerShifts that the pointer is a hand, whatever its kind is called.
    std::string_view picture;
    Flip flip;
    double rotation;
    // The point of the picture that is pinned to the target, in shares of its width and height: an
    // x of 0.5 on a picture 80 wide is 40 from its left edge.
    pf::Vec2 anchor;
    // Must be true for BOB, which has no fade-in and would otherwise stay at opacity 0. The other
    // two motions begin with a fade-in and so start unseen.
    bool startsVisible;
    // The point of the target's box at which the anchor is pinned. It must be one of the nine
    // names in pointOfBox, because createGuideRes uses the result without testing it.
    std::string_view placedAt;
    // BLINK stays on the spot and fades in and out; the other two move out and back. Both motionOf
    // and pointerReach return for BLINK before they read way or distance, so those columns have no
    // effect there.
    enum Motion { BLINK, BOB, FADE_AND_BOB } motion;
    /// Direction of the first move, in units of the kind's distance.
    pf::Vec2 way;
    // Selects the rule by which distanceOf gets the length of the move. Apart from FIXED_30, the
    // rules depend on the target's size.
    enum Distance { FIXED_30, TENTH_OF_HEIGHT, HAND, TENTH_PLUS_30 } distance;
};

// clang-format off
constexpr std::array POINTERS = {
    Pointer{"popLeftTop",     "popSide",   Flip::Y,    0,    {0, 0},   false, "rightBottom", Pointer::BLINK,        {},      Pointer::FIXED_30},
    Pointer{"popLeftBottom",  "popSide",   Flip::NONE, 0,    {0, 0},   false, "rightTop",    Pointer::BLINK,        {},      Pointer::FIXED_30},
    Pointer{"popRightTop",    "popSide",   Flip::BOTH, 0,    {0, 0},   false, "leftBottom",  Pointer::BLINK,        {},      Pointer::FIXED_30},
    Pointer{"popRightBottom", "popSide",   Flip::X,    0,    {0, 0},   false, "leftTop",     Pointer::BLINK,        {},      Pointer::FIXED_30},
    Pointer{"popTop",         "popMid",    Flip::Y,    0,    {0.5, 0}, true,  "bottom",      Pointer::BOB,          {0, -1}, Pointer::FIXED_30},
    Pointer{"popBottom",      "popMid",    Flip::NONE, 0,    {0.5, 0}, true,  "top",         Pointer::BOB,          {0, 1},  Pointer::FIXED_30},
    Pointer{"arrowTop",       "arrow",     Flip::Y,    0,    {0.5, 0}, false, "bottom",      Pointer::FADE_AND_BOB, {0, -1}, Pointer::TENTH_OF_HEIGHT},
    Pointer{"arrowBottom",    "arrow",     Flip::NONE, 0,    {0.5, 0}, false, "top",         Pointer::FADE_AND_BOB, {0, 1},  Pointer::TENTH_OF_HEIGHT},
    Pointer{"arrowLeft",      "arrow",     Flip::NONE, 90,   {0.5, 0}, false, "right",       Pointer::FADE_AND_BOB, {1, 0},  Pointer::TENTH_OF_HEIGHT},
    Pointer{"arrowRight",     "arrow",     Flip::NONE, -90,  {0.5, 0}, false, "left",        Pointer::FADE_AND_BOB, {-1, 0}, Pointer::TENTH_OF_HEIGHT},
    Pointer{"handRight",      "handRight", Flip::NONE, 0,    {0, 1},   false, "center",      Pointer::FADE_AND_BOB, {1, -1}, Pointer::HAND},
    Pointer{"handLeft",       "handRight", Flip::X,    0,    {0, 1},   false, "center",      Pointer::FADE_AND_BOB, {-1, -1}, Pointer::HAND},
    Pointer{"H_handRight",    "handRight", Flip::NONE, 120,  {0, 1},   false, "left",        Pointer::FADE_AND_BOB, {-1, 0}, Pointer::TENTH_PLUS_30},
    Pointer{"H_handLeft",     "handRight", Flip::NONE, -60,  {0, 1},   false, "right",       Pointer::FADE_AND_BOB, {1, 0},  Pointer::TENTH_PLUS_30},
    Pointer{"handUp",         "handRight", Flip::NONE, 30,   {0, 1},   false, "bottom",      Pointer::FADE_AND_BOB, {0, -1}, Pointer::TENTH_PLUS_30},
    Pointer{"handDown",       "handRight", Flip::NONE, 215,  {0, 1},   false, "top",         Pointer::FADE_AND_BOB, {0, 1},  Pointer::TENTH_PLUS_30},
};
// clang-format on

const Pointer* pointerOf(std::string_view kind) {
    // The table is constant and lives as long as the program, so callers may keep the returned
    // address. Null means an unknown kind, which each caller tests for.
    for (const Pointer& pointer : POINTERS) {
        if (pointer.kind == kind) return &pointer;
    }
    return nullptr;
}

/// The point of a box of `size` around `center` that a name gives, with y up.
std::optional<pf::Vec2> pointOfBox(std::string_view name, pf::Vec2 center, pf::Size size) {
    const double w = size.width / 2;
    const double h = size.height / 2;
    // Each name maps to a pair of signs that multiply the half sizes. For a box of 100 by 60
    // around (200, 300), rightTop gives (200 + 50, 300 + 30) = (250, 330).
    static constexpr std::pair<std::string_view, pf::Vec2> POINTS[] = {
        {"leftTop", {-1, 1}},     {"top", {0, 1}},          {"rightTop", {1, 1}},
        {"right", {1, 0}},        {"rightBottom", {1, -1}}, {"bottom", {0, -1}},
        {"leftBottom", {-1, -1}}, {"left", {-1, 0}},        {"center", {0, 0}}};
    for (const auto& [point, sign] : POINTS) {
        if (point == name) return center + pf::Vec2(sign.x * w, sign.y * h);
    }
    return std::nullopt;
}

// For a target 80 high, TENTH_OF_HEIGHT gives 8 and TENTH_PLUS_30 gives 38. HAND goes by the
// target's width instead.
double distanceOf(const Pointer& pointer, pf::Size target) {
    const double tenth = 0.1 * target.height;
    switch (pointer.distance) {
        case Pointer::FIXED_30: return 30;
        case Pointer::TENTH_OF_HEIGHT: return tenth;
        case Pointer::HAND: return getCircleHandMoveOffset(target);
        case Pointer::TENTH_PLUS_30: return tenth + 30;
    }
    return 0;
}

pf::Action motionOf(const Pointer& pointer, pf::Size target) {
    if (pointer.motion == Pointer::BLINK) {
        // One round lasts 4 seconds: half a second in, three held, half a second out.
        return pf::repeatForever(pf::sequence(pf::fadeIn(0.5), pf::delay(3), pf::fadeOut(0.5)));
    }
    // The distance applies to each axis on its own, so a hand with way {1, -1} and distance 45
    // moves 45 across and 45 down, a path of about 64.
    const pf::Vec2 move = pointer.way * distanceOf(pointer, target);
    // The second move is the exact opposite of the first, so the pointer is back at its place
    // after each round and does not drift however long it repeats.
    const auto bob = pf::sequence(pf::moveBy(MOVE_SECONDS, move), pf::moveBy(MOVE_SECONDS, -move));
    if (pointer.motion == Pointer::BOB) return pf::repeatForever(bob);
    return pf::repeatForever(pf::sequence(pf::fadeIn(FADE_IN_SECONDS), bob));
}

}  // namespace

// Goes by prefix, unlike the exact match in pointerOf. H_handRight and H_handLeft begin with none
// of the three and therefore give no type, although the table can draw them.
std::optional<GUIDE_PIC_TYPE> picTypeOf(std::string_view arrowType) {
    if (arrowType.starts_with("pop")) return GUIDE_PIC_TYPE::POP;
    if (arrowType.starts_with("arrow")) return GUIDE_PIC_TYPE::ARROW;
    if (arrowType.starts_with("hand")) return GUIDE_PIC_TYPE::HAND;
    return std::nullopt;
}

std::string getPicPath(std::string_view picName) {
    return "guide_" + std::string(picName) + ".png";
}

pf::Size getGuideSize(const pf::Node& target) {
    return target.size();
}

std::optional<pf::Vec2> getWorldPos(const pf::Node& target, std::string_view originalPoint) {
    // These names, with underscores, belong to the target's point in a step. They are a different
    // set from those of pointOfBox, such as leftBottom, and the two cannot be exchanged.
    static constexpr std::string_view POINTS[] = {"center", "left_bottom", "left_top", "bottom",
                                                  "top",    "left",        "right"};
    if (std::ranges::find(POINTS, originalPoint) == std::end(POINTS)) return std::nullopt;
    // The column said which point of the target its position was. Here every node knows its anchor, so its centre
    // is found directly, whichever point the row names.
    return target.toWorld(getGuideSize(target).center());
}

double getCircleHandMoveOffset(pf::Size targetSize) {
    constexpr double WIDE = 150;
    // The two branches meet: the factor is 0.25 * 1.4 * 0.6 = 0.21, and at the limit, a width of
    // 150 / 0.7 or about 214, it gives 45 as well. So the bob grows evenly with the width, 21 for
    // a width of 100, and then stays at 45.
    return 0.7 * targetSize.width > WIDE ? 45 : 0.25 * 1.4 * 0.6 * targetSize.width;
}

// The image is not added to a parent here; the caller does that, and holds the only reference
// until then. Example: arrowTop at a target of 100 by 80 centred on (300, 200) is pinned at
// bottom, (300, 160), flipped upside down, and bobs 8 down and back.
std::shared_ptr<pf::Image> createGuideRes(std::string_view arrowType, const pf::Node& target,
                                          std::string_view originalPoint) {
    const Pointer* pointer = pointerOf(arrowType);
    const std::optional<pf::Vec2> center = getWorldPos(target, originalPoint);
    if (!pointer || !center) {
        pf::report("GuideResourceFactory: no pointer " + std::string(arrowType) + " at " + std::string(originalPoint));
        return nullptr;
    }
    const pf::Size size = getGuideSize(target);
    const auto image = std::make_shared<pf::Image>(getPicPath(pointer->picture));
    image->setFlippedX(pointer->flip == Flip::X || pointer->flip == Flip::BOTH);
    image->setFlippedY(pointer->flip == Flip::Y || pointer->flip == Flip::BOTH);
    image->setRotation(pointer->rotation);
    image->setAnchor(pointer->anchor);
    image->setOpacity(pointer->startsVisible ? 255 : 0);
    image->setPosition(*pointOfBox(pointer->placedAt, *center, size));
    image->runAction(motionOf(*pointer, size));
    return image;
}

// The shifts are offsets from the place that createGuideRes chose, not positions. An unknown kind
// gives an empty list, as does one pinned on a corner.
std::vector<pf::Vec2> pointerShifts(std::string_view arrowType, pf::Size targetSize, pf::Vec2 finger) {
    const Pointer* pointer = pointerOf(arrowType);
    if (!pointer) return {};
    const pf::Vec2 across{targetSize.width / 2, 0};
    const pf::Vec2 up{0, targetSize.height / 2};
    const std::string_view at = pointer->placedAt;
    // A hand on the centre gets offsets of half the size, which put its pinned corner on the
    // middle of the right, left, bottom and top edge, in that order.
    if (at == "center") return {across, -across, -up, up};
    const bool aboveOrBelow = at == "top" || at == "bottom";
    if (!aboveOrBelow && at != "left" && at != "right") return {};
    const pf::Vec2 along = aboveOrBelow ? across : up;
    std::vector<pf::Vec2> shifts{-along, along};
    if (pointer->picture != "handRight") return shifts;
    // A hand may also press on the target from its side, on the target's middle or a quarter past it: above a skill
    // button a fighter's bars may hang lower than the hand bobs up.
    const pf::Vec2 inward = at == "top" ? -up : at == "bottom" ? up : at == "left" ? across : -across;
    // Depth 1 reaches the middle and depth 1.5 a quarter of the full size beyond it: with a height
    // of 80, 40 and 60 below the top edge. Each depth is offered in the middle of the side and at
    // both ends.
    for (const double depth : {1.0, 1.5}) {
        for (const pf::Vec2 side : {pf::Vec2(), -along, along}) shifts.push_back(side + inward * depth);
    }
    // Its drawn finger lies back from the corner that is pinned there. Pressed in by that much more, the finger itself
    // lies there, and the hand, whose bob takes it away from the target, needs less room beyond the target's edge,
    // such as above a row of tabs under a window's top; there a title or the next tab may leave it only a quarter of
    // the way along.
    const pf::Vec2 inwardUnit = inward / inward.length();
    // The finger's offset from the corner, projected on the outward direction. With finger (5, 12)
    // and inward pointing down it is 12; the sideways 5 does not count. The default finger of zero
    // gives 0, so the list ends before the deeper places.
    const double fingerBack = -(finger.x * inwardUnit.x + finger.y * inwardUnit.y);
    if (fingerBack <= 0) return shifts;
    for (const double depth : {1.0, 1.5}) {
        for (const pf::Vec2 side : {pf::Vec2(), -along / 2, along / 2, -along, along})
            shifts.push_back(side + inward * depth + inwardUnit * fingerBack);
    }
    return shifts;
}

pf::Rect drawnBox(const pf::Image& pointer) {
    // The hand fills a disc in the middle of its picture, most of the picture's width; its corners are clear.
    constexpr double HAND_SHARE = 72.0 / 88.0;
    if (pointer.picture() != getPicPath("handRight")) return pointer.worldBox();
    const pf::Vec2 middle = pointer.toWorld(pointer.size().center());
    // Measured between two points already converted to the screen, so the picture's scale is
    // included and its rotation makes no difference. A hand drawn 88 wide has a radius of 72 / 88
    // * 44 = 36 and so a box of 72 by 72.
    const double radius = HAND_SHARE * middle.distanceTo(pointer.toWorld({0, pointer.height() / 2}));
    return {middle - pf::Vec2(radius, radius), pf::Size{2 * radius, 2 * radius}};
}

// The pinned corner is found through the anchor and converted to the screen, so it follows the
// picture's rotation and scale.
pf::Vec2 fingerOf(const pf::Image& pointer) {
    const pf::Vec2 corner =
        pointer.toWorld({pointer.width() * pointer.anchor().x, pointer.height() * pointer.anchor().y});
    if (pointer.picture() != getPicPath("handRight")) return corner;
    const pf::Rect disc = drawnBox(pointer);
    const pf::Vec2 towardCorner = corner - disc.center();
    // Scales the vector from the middle to the corner down to the radius, which is half the disc's
    // width.
    return disc.center() + towardCorner * (disc.width / 2 / towardCorner.length());
}

// Pass the target size that was given to createGuideRes, or the length of the move will differ
// from the one that runs. An unknown kind is taken as standing still.
pf::Rect pointerReach(const pf::Image& pointer, std::string_view arrowType, pf::Size targetSize) {
    const pf::Rect box = drawnBox(pointer);
    const Pointer* kind = pointerOf(arrowType);
    if (!kind || kind->motion == Pointer::BLINK) return box;
    const pf::Vec2 move = kind->way * distanceOf(*kind, targetSize);
    // The move is a straight line, so the box around its two ends also covers everything between
    // them.
    return box.united({box.origin() + move, box.size()});
}

void createGuideCircle(pf::Node& parent, pf::Vec2 center, int zOrder) {
    const auto circle = Plugin::Effect::addTo(parent, GUIDE_CIRCLE_EFFECT, center, zOrder);
    // The caller gets no handle back, so this name is what identifies the circle's armature
    // afterwards.
    circle->armature()->setName("guide_circle");
    circle->play();
}

pf::Vec2 dialogPosition(pf::Size screen, pf::Vec2 targetCenter, pf::Size dialogSize) {
    const double height = dialogSize.height + 150;
    const double ty = targetCenter.y;
    // The dialog's height counts with 150 added. On a screen 640 high with a box of 200, the sum
    // is 350: a target at y 100 puts the centre at 100 + 175 = 275, while one at 500 gives 500 -
    // 175 - 122 = 203.
    double y = ty >= screen.height - ty ? ty - height / 2 - 122 : ty + height / 2;
    // Keeps the padded box above the bottom of the screen. The 203 of that example fails, as 203 -
    // 175 - 30 is below 0, and becomes 175 + 10 = 185.
    if (y - height / 2 - 30 < 0) y = height / 2 + 10;
    return {screen.width / 2, y};
}

void setDialogPos(pf::Size screen, pf::Vec2 targetCenter, pf::Node& dialog) {
    dialog.setPosition(dialogPosition(screen, targetCenter, dialog.size()));
}

namespace {

/// A role's figure on the town's map, his name included.
pf::Rect figureBox(const Role::RoleBase& role) {
    constexpr double HALF_WIDTH = 50, HEIGHT = 140;
    // The origin of the role's node is taken as the point between his feet: the box reaches 50 to
    // each side of it and upward from it. The callers make sure that the role has a node.
    const pf::Vec2 feet = role.ui()->toWorld({});
    const double height = role.plugArmature ? role.plugArmature->height() : HEIGHT;
    const pf::Rect figure(feet.x - HALF_WIDTH, feet.y, 2 * HALF_WIDTH, height);
    return role.plugNick ? figure.united(role.plugNick->ui()->worldBox()) : figure;
}

}  // namespace

pf::Rect townPlayerBox() {
    SceneManager& scene = SceneManager::getInstance();
    const auto& player = scene.roleManager.player();
    // An empty box stands for no player in view, and townFigureBoxes relies on that to leave him
    // out.
    if (scene.state() != SceneManager::STATUS::MAP || !player || !player->ui()->isVisible()) return {};
    return figureBox(*player);
}

std::vector<pf::Rect> townFigureBoxes() {
    std::vector<pf::Rect> boxes;
    SceneManager& scene = SceneManager::getInstance();
    if (scene.state() != SceneManager::STATUS::MAP) return boxes;
    if (const pf::Rect player = townPlayerBox(); !player.isEmpty()) boxes.push_back(player);
    for (const auto& npc : scene.roleManager.npcList()) {
        if (npc && npc->ui() && npc->ui()->isShown()) boxes.push_back(figureBox(*npc));
    }
    return boxes;
}

// The nodes still belong to their roles, so the pointers hold only as long as those roles stay;
// ask again rather than keep them. The test for who counts is the same as in townFigureBoxes.
std::vector<const pf::Node*> townsmen() {
    std::vector<const pf::Node*> figures;
    SceneManager& scene = SceneManager::getInstance();
    if (scene.state() != SceneManager::STATUS::MAP) return figures;
    for (const auto& npc : scene.roleManager.npcList()) {
        if (npc && npc->ui() && npc->ui()->isShown()) figures.push_back(npc->ui().get());
    }
    return figures;
}

std::vector<const pf::Node*> fighterFigures() {
    std::vector<const pf::Node*> figures;
    // The units are asked for only once both tests have passed, so a call outside a battle returns
    // an empty list.
    if (!worldStatus().isBattleShown() || !FightManager::getInstance().hasVo()) return figures;
    for (const auto& unit : FightManager::getInstance().allUnits()) {
        if (unit && !unit->isDead() && unit->role() && unit->role()->ui()) figures.push_back(unit->role()->ui().get());
    }
    return figures;
}

std::vector<const pf::Node*> lessonHud() {
    if (worldStatus().isBattleShown()) {
        const pf::NodePtr panels = getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER);
        // A missing layer gives an empty list, not a list with a null in it, so callers need not
        // test the entries.
        return panels ? std::vector<const pf::Node*>{panels.get()} : std::vector<const pf::Node*>{};
    }
    const fw::View* hud = findView(fw::MAIN_VIEW_NAME);
    if (SceneManager::getInstance().state() != SceneManager::STATUS::MAP || !hud || !hud->getLayer()) return {};
    return {hud->getLayer().get()};
}

}  // namespace gm::GuideResourceFactory

namespace gm::GuideTweenScale {

// Without a node it returns at once and done is not called. Otherwise done runs once growing and
// fading have both ended, as the last part of the sequence.
void pop(const std::shared_ptr<pf::Node>& node, std::function<void()> done) {
    if (!node) return;
    constexpr double SECONDS = 0.2;
    const double scale = node->scale();  // it grows to the size that it was given
    // Must come before the scale is set to 0: the node is handed over while it still has its full
    // size, together with the scale that it will reach.
    Common::FloatPlaces::keepRoom(*node, node->position(), scale, SECONDS);
    node->setScale(0);
    node->setOpacity(0);
    node->runAction(pf::sequence(pf::spawn(pf::scaleTo(SECONDS, scale), pf::fadeTo(SECONDS, 255)),
                                 pf::call([done = std::move(done)] {
                                     if (done) done();
                                 })));
}

}  // namespace gm::GuideTweenScale
