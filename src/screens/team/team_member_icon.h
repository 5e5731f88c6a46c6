// The head of one team unit, a player's or a hero's, with the team's marks: the player's corner number, the leader
// and cross-server badges and a caption. It blinks while the leader drags a unit of its player.
#pragma once

#include <memory>
#include <string>

#include "framework/scope.h"
#include "model/team/team_records.h"

namespace pf {
class Image;
class Node;
}  // namespace pf

namespace gm::Util {
class UIHeroIcon;
}

namespace gm::Team {

class TeamMemberIcon {
public:
    static constexpr int MAX_INDEX = 5;
    static constexpr double SIZE = 78;

    /// `team` is the record whose `selectIndex` makes the icon blink; a player's icon with `showBg` takes taps.
    TeamMemberIcon(MemberPtr member, const TeamPtr& team, bool showBg = false);
    ~TeamMemberIcon();
    TeamMemberIcon(const TeamMemberIcon&) = delete;
    TeamMemberIcon& operator=(const TeamMemberIcon&) = delete;

    const MemberPtr& vo() const { return _vo; }
    /// The inner icon, which callers add to their parents.
    const std::shared_ptr<Util::UIHeroIcon>& ui() const { return _icon; }
    fw::Scope& bindings() { return _scope; }

    int index() const { return _index; }
    /// Up to 5; a greater number is refused.
    void setIndex(int index);
    void setText(const std::string& caption);
    const std::shared_ptr<pf::Node>& textLayer() const { return _caption; }
    bool isTeamLeader() const { return _leaderBadge != nullptr; }
    void setTeamLeader(bool leader);
    bool isCrossSite() const { return _crossBadge != nullptr; }
    void setCrossSite(bool crossSite);
    void setStar(int star);
    void setQuality(int quality);
    bool isBlinking() const { return _blinking; }

    void setPosition(double x, double y);
    void setTouchEnabled(bool enabled);
    void setOnTap(std::function<void()> handler);
    /// Once; the widget leaves its parent.
    void finalize();

private:
    void onSelect(bool selected);
    void stopBlink();

    MemberPtr _vo;
    std::shared_ptr<Util::UIHeroIcon> _icon;
    std::shared_ptr<pf::Image> _corner, _leaderBadge, _crossBadge;
    std::shared_ptr<pf::Node> _caption;
    int _index = 0;
    bool _blinking = false;
    bool _finalized = false;
    fw::Scope _scope;
};

}  // namespace gm::Team
