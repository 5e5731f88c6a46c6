// The rows of the burning crusade's two lists: the card of a copy, and the cell of a friend who could be hired from.
#pragma once

#include "model/friend/friend_vo.h"
#include "platform/widgets/widget.h"

namespace pf {
class Label;
}

namespace gm::BurningCrusade {

class BurningCrusadeCard {
public:
    static constexpr char LAYOUT[] = "ui/new_burning_crusade_card.json";

    explicit BurningCrusadeCard(pf::Widget& cell) : _card(cell.child("card")) {}
    /// Before the first info answer the card stays as its layout has it.
    void setDataToItem(int copy);

private:
    pf::NodePtr _card;
};

class BurningCrusadePartnerCard {
public:
    static constexpr char LAYOUT[] = "ui/burning_crusade_friend_item.json";

    /// The layout's name and level give their places to texts in the first text style.
    explicit BurningCrusadePartnerCard(pf::Widget& cell);
    /// Filling the first position also selects that friend.
    void setDataToItem(const Friend::FriendVO& record, int position, bool isSelected);
    void refreshSelect(bool isSelected);

private:
    pf::NodePtr _item;
    std::shared_ptr<pf::Label> _name;
    std::shared_ptr<pf::Label> _level;
};

}  // namespace gm::BurningCrusade
