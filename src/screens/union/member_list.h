// The members tab: one row per member with office, last-seen time and experience, and the actions an office allows.
#pragma once

#include "screens/union/player_row.h"
#include "screens/union/union_lists.h"

namespace gm::Union {

/// A job's place among the offices; a new member ranks below an ordinary one.
int rankOfJob(int job);
/// The entries of the menu that viewer `viewerJob` gets on the row of a member of `memberJob`.
std::vector<std::string> memberMenu(int viewerJob, int memberJob);
/// Higher office, then higher level, then the higher id.
void sortMembers(MemberList& members);

class MyUnionMember : public PlayerRow {
public:
    explicit MyUnionMember(pf::Widget& item) : PlayerRow(item) {}
    void show(const MemberPtr& member, int index);

private:
    void showJob(const UnionMemberVo& member);
    void openMenu(pf::Vec2 point) const override;

    MemberPtr _member;
    int _index = 0;
    fw::BindList _bindings;
};

class UnionMemberList : public UnionPanel {
public:
    explicit UnionMemberList(pf::Widget& panelLayer);

private:
    std::shared_ptr<Common::RowList<MyUnionMember>> _list;
};

/// What a member action does, once the viewer has chosen it.
void runMemberAction(int action, const UnionMemberVo& member);

}  // namespace gm::Union
