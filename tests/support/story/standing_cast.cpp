/*
 * Goes through the given unit lists and measures each visible role's figure, name and bubble in
 * world coordinates, so that the boxes can be compared with each other and with the screen. A part
 * that is missing or not shown keeps its default box.
 */
#include "support/story/standing_cast.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "platform/skeleton/skeleton.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "ui/models/armature.h"

namespace test {

std::vector<Standing> standingCast(std::initializer_list<const Units*> lists) {
    std::vector<Standing> cast;
    for (const Units* units : lists) {
        for (const auto& [key, actor] : *units) {
            const gm::Role::RoleBase* role = actor->role();
            if (!role || role->hasFinal() || !role->visible()) continue;
            Standing one{key};
            if (role->plugArmature && role->plugArmature->armature()) {
                const pf::Skeleton& figure = *role->plugArmature->armature();
                one.figure = figure.worldTransform().apply(figure.poseBox());
            }
            const auto& nick = role->plugNick;
            if (nick) one.nickname = nick->name();
            // A name of nothing but spaces shows nothing, so it gets no box, though `nickname`
            // still holds it.
            if (nick && nick->visible() && nick->name().find_first_not_of(' ') != std::string::npos) {
                one.name = nick->ui()->worldBox();
            }
            const auto bubble = role->ui()->findDescendant("bubble");
            if (bubble && bubble->scaleX() == 1) one.bubble = bubble->worldBox();
            // One who waits off the screen to walk in is not seen.
            const pf::Rect screen({}, pf::DESIGN_SIZE);
            // The bubble does not count here: a role whose figure and name are both off the screen
            // is left out even if its bubble reaches in.
            if (one.figure.intersects(screen) || one.name.intersects(screen)) cast.push_back(one);
        }
    }
    return cast;
}

std::set<std::string> without(const std::set<std::string>& all, const std::set<std::string>& left) {
    std::set<std::string> rest;
    // Needs sorted ranges, which a std::set gives. {a, b, c} without {b, d} is {a, c}: an entry
    // found only in `left` has no effect.
    std::ranges::set_difference(all, left, std::inserter(rest, rest.end()));
    return rest;
}

}  // namespace test
