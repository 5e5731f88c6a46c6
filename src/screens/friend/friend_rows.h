// The rows of the friend window's four lists: friends, invitations, recommendations and blocked players.
#pragma once

#include "model/friend/friend_vo.h"
#include "platform/widgets/widget.h"

namespace pf {
class Label;
}

namespace gm {
class RichTextField;
namespace Util {
class UIUserIcon;
}
}  // namespace gm

namespace gm::Friend {

/// The name as a link to the player's card; the name itself is never read as markup.
std::string nameLinkOf(Id64 id, const std::string& nick);
/// "单身" or "已婚".
std::string marriageWord(Id64 coupleId);

/// What every kind of row shows: the head, the name link, the level and the marriage.
class FriendRowBase {
public:
    explicit FriendRowBase(pf::Widget& item);

protected:
    void showPerson(Id64 id, const std::string& nick, int level, Id64 coupleId);
    /// A row past the end of a list that shrank.
    void showBlank();
    std::shared_ptr<pf::Label> label(std::string_view name) const;

    pf::Widget* _item;
    std::shared_ptr<pf::Widget> _box;  ///< the layout's "friend_item"
    std::shared_ptr<Util::UIUserIcon> _head;
    std::vector<std::shared_ptr<pf::Widget>> _buttons;
};

class FriendRow : public FriendRowBase {
public:
    explicit FriendRow(pf::Widget& item);
    void show(const FriendVO* record);
};

/// An invitation received, with its two answers.
class InviteRow : public FriendRowBase {
public:
    explicit InviteRow(pf::Widget& item);
    void show(const FriendPreVO* record);

private:
    Id64 _id;
};

/// A recommended player with the add button, or a blocked one whose button says "移除".
class RecommendRow : public FriendRowBase {
public:
    explicit RecommendRow(pf::Widget& item);
    /// A row of the block list; its button removes the player from it.
    void setBlocked();
    void show(const FriendPreVO* record);
    void show(const BlockedPlayer* record);

private:
    bool _blocked = false;
    Id64 _id;
};

}  // namespace gm::Friend
