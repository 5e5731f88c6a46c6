// The members tab: one row per member with office, last-seen time and experience, and the actions an office allows.
#pragma once

#include "screens/union/union_lists.h"

namespace gm::Util {
class UIUserIcon;
}

namespace gm::Union {

/// A job's place among the offices; a new member ranks below an ordinary one.
int rankOfJob(int job);
/// The entries of the menu that viewer `viewerJob` gets on the row of a member of `memberJob`.
std::vector<std::string> memberMenu(int viewerJob, int memberJob);
/// Higher office, then higher level, then the higher id.
void sortMembers(MemberList& members);

class MyUnionMember {
public:
    explicit MyUnionMember(pf::Widget& item);
    void show(const MemberPtr& member, int index);

private:
    std::shared_ptr<pf::Label> label(std::string_view name) const;
    void showName(const UnionMemberVo& member, bool mine);
    void showJob(const UnionMemberVo& member);
    void openMenu(pf::Vec2 point) const;

    pf::Widget* _item;
    std::shared_ptr<pf::Widget> _box;  ///< the row's "content"
    std::shared_ptr<Util::UIUserIcon> _head;
    MemberPtr _member;
    int _index = 0;
    pf::Vec2 _touchEnd;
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
