#include "story/stage_crowd.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/skeleton/skeleton.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "ui/models/armature.h"

namespace gm::WorldStoryPlugin {

namespace {

/// A name stays within this much of its place beside, below and above (on its owner's feet) its place.
constexpr double NAME_SIDEWAYS = 80;
constexpr double NAME_LOWER = 24;
constexpr double NAME_HIGHER = 24;
/// Over its owner's head, a name hidden under what covers the scene stands this far above the figure, and as far
/// aside as under the feet.
constexpr double NAME_OVER_HEAD = 4;
/// A bubble rises at most this much, within the screen. Its tail hangs this far left of its right edge, and moves
/// along no further than this from its speaker's middle, nor more than that to the right, away from it.
constexpr double BUBBLE_HIGHER = 160;
constexpr double BUBBLE_TAIL = 26;
constexpr double BUBBLE_TAIL_REACH = 24;
constexpr double STEP = 8;
const pf::Rect SCREEN({}, pf::DESIGN_SIZE);
const pf::Rect EVERYWHERE(-1e6, -1e6, 2e6, 2e6);
/// Two names side by side keep this apart, so that they do not read as one ("狼人教徒狼人教徒").
constexpr double NAME_GAP = 8;

/// One of the cast as the player sees it.
struct Figure {
    const Role::RoleBase* role;
    pf::Rect box;
    double weight = 1;
};

struct Offset {
    double dx = 0, dy = 0;
    double cost() const { return std::abs(dx) + 1.5 * std::abs(dy); }
};

std::vector<Offset> offsets(double left, double right, double down, double up) {
    std::vector<Offset> all;
    for (double dy = -down; dy <= up; dy += STEP) {
        for (double dx = -left; dx <= right; dx += STEP) all.push_back({dx, dy});
    }
    std::ranges::stable_sort(all, {}, &Offset::cost);
    return all;
}

double area(const pf::Rect& box) {
    return box.isEmpty() ? 0 : box.width * box.height;
}

pf::Rect moved(pf::Rect box, Offset by) {
    box.x += by.dx;
    box.y += by.dy;
    return box;
}

/// How much of `others` a box at `box` would hide, or be hidden by what covers the scene; `owner`'s own figure is
/// never in the way. A name partly under a cover is lost as if wholly under it ("教主" of "黑神教主" reads as no
/// name), so it does not move to show a part.
double covered(const pf::Rect& box, const std::vector<Figure>& others, const Role::RoleBase* owner) {
    double total = 0;
    for (const Figure& other : others) {
        if (other.role != owner && box.intersects(other.box)) {
            total += other.weight * (1 + (other.role ? area(box.intersection(other.box)) : area(box)));
        }
    }
    return total;
}

bool inside(const pf::Rect& box, const pf::Rect& within) {
    return box.x >= within.x && box.right() <= within.right() && box.top() <= within.top();
}

/// The least move from `home` that hides nothing of `others`, or else the one that hides least, within `within`; the
/// one now taken while it is clear and home is not, so that a name does not wander while its neighbours walk.
Offset leastCovering(const pf::Rect& home, Offset now, const std::vector<Offset>& tried,
                     const std::vector<Figure>& others, const Role::RoleBase* owner, const pf::Rect& within) {
    const auto cost = [&](Offset by) {
        const pf::Rect box = moved(home, by);
        return inside(box, within) ? covered(box, others, owner) : 1e12;
    };
    if (cost({}) == 0) return {};
    if (cost(now) == 0) return now;
    Offset best;
    double least = cost(best);
    for (const Offset& by : tried) {
        const double hidden = cost(by);
        if (hidden == 0) return by;
        if (hidden < least) std::tie(best, least) = std::pair(by, hidden);
    }
    return best;
}

/// `tried`, then the places over the head of `figure` for a name whose own place is `name`.
std::vector<Offset> withOverHead(std::vector<Offset> tried, const pf::Rect& name, const pf::Rect& figure) {
    if (figure.isEmpty()) return tried;
    const double up = std::ceil((figure.top() + NAME_OVER_HEAD - name.y) / STEP) * STEP;
    for (double dx = 0; dx <= NAME_SIDEWAYS; dx += STEP) {
        tried.push_back({dx, up});
        if (dx > 0) tried.push_back({-dx, up});
    }
    return tried;
}

pf::Rect figureBox(const Role::RoleBase& role) {
    if (!role.plugArmature || !role.plugArmature->armature()) return {};
    const pf::Skeleton& figure = *role.plugArmature->armature();
    return figure.worldTransform().apply(figure.poseBox());
}

std::shared_ptr<pf::Node> shownName(const Role::RoleBase& role) {
    const auto& nick = role.plugNick;
    if (!nick || !nick->visible() || nick->name().find_first_not_of(' ') == std::string::npos) return nullptr;
    return nick->ui();
}

/// The box that `node` fills at `position` of its parent, at its full size: a bubble pops in from a tenth.
pf::Rect boxAt(const pf::Node& node, pf::Vec2 position) {
    const pf::Size size = node.size();
    const pf::Vec2 corner{position.x - node.anchor().x * size.width, position.y - node.anchor().y * size.height};
    return node.parent()->worldTransform().apply(pf::Rect(corner, size));
}

/// Moves `node` by a distance of the screen from `home`.
void placeAt(pf::Node& node, pf::Vec2 home, Offset by) {
    const pf::Node& parent = *node.parent();
    node.setPosition(parent.toLocal(parent.toWorld(home) + pf::Vec2(by.dx, by.dy)));
}

Offset offsetOf(const pf::Node& node, pf::Vec2 home) {
    const pf::Node& parent = *node.parent();
    const pf::Vec2 by = parent.toWorld(node.position()) - parent.toWorld(home);
    return {std::round(by.x / STEP) * STEP, std::round(by.y / STEP) * STEP};
}

}  // namespace

pf::Vec2 StageCrowd::homeOf(const std::shared_ptr<pf::Node>& node, pf::Vec2 home) {
    for (const Moved& one : _moved) {
        if (one.node.lock() == node) return one.home;
    }
    _moved.push_back({node, home});
    return home;
}

void StageCrowd::place(const std::vector<const Role::RoleBase*>& cast, const std::vector<pf::Rect>& controls,
                       const std::vector<Cover>& covers) {
    std::erase_if(_moved, [](const Moved& one) { return one.node.expired(); });
    std::vector<Figure> inTheWay;
    for (const Cover& cover : covers) inTheWay.push_back({nullptr, cover.box, cover.weight});
    for (const auto* role : cast) {
        // A figure that fills most of the screen, as 1-6's dragon at twice its size, leaves no room to step off: a
        // name keeps to its owner rather than wander far from it.
        const pf::Rect box = figureBox(*role);
        if (!box.isEmpty() && area(box) < area(SCREEN) / 2) inTheWay.push_back({role, box});
    }
    static const std::vector<Offset> nameMoves = offsets(NAME_SIDEWAYS, NAME_SIDEWAYS, NAME_LOWER, NAME_HIGHER);
    for (const auto* role : cast) {
        const auto name = shownName(*role);
        if (!name || !name->parent()) continue;
        const pf::Vec2 home = homeOf(name, name->position());
        const pf::Rect box = boxAt(*name, home);
        const bool hidden = std::ranges::any_of(covers, [&](const Cover& cover) { return cover.box.intersects(box); });
        // A name that stands in the screen keeps within it.
        const Offset by = leastCovering(box, offsetOf(*name, home),
                                        hidden ? withOverHead(nameMoves, box, figureBox(*role)) : nameMoves, inTheWay,
                                        role, inside(box, SCREEN) ? SCREEN : EVERYWHERE);
        placeAt(*name, home, by);
        pf::Rect placed = moved(box, by);
        placed.x -= NAME_GAP;
        placed.width += 2 * NAME_GAP;
        inTheWay.push_back({role, placed});
    }
    for (const pf::Rect& control : controls) inTheWay.push_back({nullptr, control});
    for (const auto* role : cast) {
        const auto bubble = role->ui()->childByName("bubble");
        if (!bubble) continue;
        const pf::Vec2 home = homeOf(bubble, bubble->position());
        const pf::Rect box = boxAt(*bubble, home);
        const double left = std::max(0.0, box.width / 2 - BUBBLE_TAIL + BUBBLE_TAIL_REACH);
        const std::vector<Offset> tried = offsets(std::floor(left / STEP) * STEP, BUBBLE_TAIL_REACH, 0, BUBBLE_HIGHER);
        pf::Rect within = EVERYWHERE;
        within.height = std::max(pf::DESIGN_SIZE.height, box.top()) - within.y;
        const Offset by = leastCovering(box, offsetOf(*bubble, home), tried, inTheWay, role, within);
        placeAt(*bubble, home, by);
        inTheWay.push_back({role, moved(box, by)});
    }
}

void StageCrowd::restore() {
    for (const Moved& one : std::exchange(_moved, {})) {
        if (const auto node = one.node.lock()) node->setPosition(one.home);
    }
}

}  // namespace gm::WorldStoryPlugin
