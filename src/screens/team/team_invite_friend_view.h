// Two small lists that fill the team's empty places from the player's friends: inviting one who is online, and
// hiring a friend's mirror. They share one layout; the hire list changes the source, texts and button.
#pragma once

#include "framework/view.h"
#include "model/friend/friend_vo.h"
#include "ui/lists/row_list.h"

namespace pf {
class Label;
}

namespace gm {
enum class FriendList;
class RichTextField;
namespace Util {
class UIUserIcon;
}
}  // namespace gm

namespace gm::Team {

struct HireEntry;

/// A row of the invite list: a friend who is online, and the invitation.
class TeamInviteFriendItem {
public:
    explicit TeamInviteFriendItem(pf::Widget& item);
    void showFriend(const Friend::FriendVO& online);

protected:
    void showPerson(const Friend::FriendVO& person, const std::string& suffix);
    static void onTouchBtn(Id64 friendId);

    std::shared_ptr<pf::Widget> _name, _button;
    std::shared_ptr<pf::Label> _level, _power, _online;
    std::shared_ptr<Util::UIUserIcon> _head;
};

/// A row of the hire list: a friend's mirror, his hires left today, and the hire.
class TeamHireMirrorItem : public TeamInviteFriendItem {
public:
    using TeamInviteFriendItem::TeamInviteFriendItem;
    void showHire(const HireEntry& entry);

private:
    static void onTouchBtn(Id64 friendId);
};

class TeamInviteFriendView : public fw::View {
public:
    TeamInviteFriendView();
    void initialize() override;

protected:
    explicit TeamInviteFriendView(std::string_view name);
    virtual void reqireFriend();
    virtual void initInviteListView();
    virtual bool isEmpty() const;
    virtual bool listsOnlineFriends() const { return true; }
    void updateTextState();

    pf::NodePtr _list;

private:
    void rebuildFriends(FriendList kind);

    std::vector<Friend::FriendVO> _friends;
};

class TeamHireMirrorView : public TeamInviteFriendView {
public:
    TeamHireMirrorView();
    void initialize() override;

private:
    void reqireFriend() override;
    void initInviteListView() override;
    bool isEmpty() const override;
    bool listsOnlineFriends() const override { return false; }
    void initTextUi();
    void rebuildList();
};

}  // namespace gm::Team
