#include "scene/role/role_layer.h"

#include <optional>
#include <span>
#include <vector>

#include "platform/render/renderer.h"
#include "ui/models/ground_shadow.h"

namespace gm::Role {
namespace {

bool isRole(const pf::NodePtr& node) {
    return dynamic_cast<RoleNode*>(node.get()) != nullptr;
}

/// Hides, until it ends, the visible children of each role that are (or are not) drawn over the figures.
class HiddenParts {
public:
    HiddenParts(std::span<const pf::NodePtr> roles, bool overFigures) {
        for (const auto& role : roles) {
            for (const auto& part : role->children()) {
                if ((part->zOrder() >= RoleLayer::OVER_FIGURES) == overFigures && part->isVisible()) hide(*part);
            }
        }
    }
    ~HiddenParts() {
        for (pf::Node* part : _hidden) part->setVisible(true);
    }
    HiddenParts(const HiddenParts&) = delete;
    HiddenParts& operator=(const HiddenParts&) = delete;

private:
    void hide(pf::Node& part) {
        part.setVisible(false);
        _hidden.push_back(&part);
    }

    std::vector<pf::Node*> _hidden;
};

void visitAll(std::span<const pf::NodePtr> nodes, pf::Renderer& renderer, const pf::DrawState& state) {
    for (const auto& node : nodes) node->visit(renderer, state);
}

/// Draws the shadows of a tree on the ground as its visit would find them, and hides them until it ends, so that the
/// figures drawn over them do not draw them again.
class Ground {
public:
    Ground(std::span<const pf::NodePtr> roles, pf::Renderer& renderer, const pf::DrawState& state) {
        for (const auto& role : roles) drawShadowsUnder(*role, renderer, state);
        for (pf::Node* shadow : _shadows) shadow->setVisible(false);
    }
    ~Ground() {
        for (pf::Node* shadow : _shadows) shadow->setVisible(true);
    }
    Ground(const Ground&) = delete;
    Ground& operator=(const Ground&) = delete;

private:
    /// `parent` as the visit of the node's parent hands it to its children.
    void drawShadowsUnder(pf::Node& node, pf::Renderer& renderer, const pf::DrawState& parent) {
        if (!node.isVisible()) return;
        const pf::Color own = node.color().withAlpha(node.opacity());
        const pf::DrawState state{parent.transform * node.transform(), parent.color * own, parent.blend, parent.grey};
        if (const auto* shadow = dynamic_cast<const Plugin::GroundShadow*>(&node)) {
            shadow->drawOnGround(renderer, state);
            _shadows.push_back(&node);
            return;
        }
        pf::DrawState children = state;
        children.color = node.cascadesColor() ? state.color : parent.color;
        children.color.a = node.cascadesOpacity() ? state.color.a : parent.color.a;
        for (const auto& child : node.children()) drawShadowsUnder(*child, renderer, children);
    }

    std::vector<pf::Node*> _shadows;
};

void drawRoles(std::span<const pf::NodePtr> roles, pf::Renderer& renderer, const pf::DrawState& state) {
    const bool crowd = roles.size() >= RoleLayer::LEAST_ROLES_OF_A_CROWD;
    std::optional<Ground> ground;
    if (crowd) ground.emplace(roles, renderer, state);
    {
        const HiddenParts overFigures(roles, true);
        renderer.setDrawingACrowd(crowd);
        visitAll(roles, renderer, state);
        renderer.setDrawingACrowd(false);
    }
    const HiddenParts figures(roles, false);
    visitAll(roles, renderer, state);
}

}  // namespace

void RoleLayer::drawTree(pf::Renderer& renderer, const pf::DrawState& state, const pf::DrawState& childState) {
    // The layer draws nothing of its own, and its children are in drawing order.
    const std::span<const pf::NodePtr> all = children();
    size_t next = 0;
    while (next < all.size()) {
        size_t end = next + 1;
        const bool roles = isRole(all[next]);
        while (end < all.size() && isRole(all[end]) == roles) ++end;
        const auto run = all.subspan(next, end - next);
        if (roles) {
            drawRoles(run, renderer, childState);
        } else {
            visitAll(run, renderer, childState);
        }
        next = end;
    }
}

}  // namespace gm::Role
