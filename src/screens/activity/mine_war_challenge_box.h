// The mine war's challenge box: up to three players of the other camp around a point of the map, each with a rob
// button that starts a robbery fight.
#pragma once

#include <memory>
#include <vector>

#include "framework/scope.h"

namespace pf {
class Widget;
}

namespace gm {
struct MapPoint;
}

namespace gm::Role {
class RoleUser;
}

namespace gm::Activity {

using Users = std::vector<std::shared_ptr<Role::RoleUser>>;

/// Of the players in range, those of another model than `ownModel` who neither fight, hide nor are protected: their
/// leader first, then others drawn at random, three in all.
Users chooseTargets(const Users& inRange, int ownModel);

class MineChallengeBox : public fw::Scope {
public:
    static constexpr double REACH = 100;

    /// `box` is the layout's `playerBg`, with `notip`, `userListView` and its row `userItem`.
    explicit MineChallengeBox(pf::Widget& box);

    /// Opens the box above that map point, listing who can be challenged there.
    void show(const MapPoint& point);
    /// Hidden, untouchable and far off the screen.
    void hide();
    int rowCount() const;

private:
    void place(const MapPoint& point);
    void addRow(const std::shared_ptr<Role::RoleUser>& user);
    void rob(const std::weak_ptr<Role::RoleUser>& target);

    pf::Widget& _box;
    std::shared_ptr<pf::Widget> _item;
    int _rowCount = 0;
};

}  // namespace gm::Activity
