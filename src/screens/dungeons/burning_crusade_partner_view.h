// Picks a friend, and one of that friend's heroes to hire for the burning crusade.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_events.h"
#include "screens/dungeons/burning_crusade_cards.h"
#include "ui/lists/row_list.h"

namespace gm::BurningCrusade {

class BurningCrusadePartnerView : public fw::View {
public:
    BurningCrusadePartnerView();
    void initialize() override;

private:
    void buildFriendList();
    /// Absent while nobody is selected.
    std::optional<Friend::FriendVO> selectedFriend() const;
    void select(int position);
    /// Shows the invitation to make friends when there are none, and answers whether there are any.
    bool haveOrNotFriend();
    void setHeroLayerEnabled(bool enabled);

    void onSwitchFriend(int position);
    void onRebuildFriends();
    void onUpdatePartnerHeros(const p17::sc_17022& answer);
    void addHeroCell(const p17::FriendPInfo& hero, Id64 friendId);
    void hire(const p17::FriendPInfo& hero, Id64 friendId);
    void onRequestPartnerResponse(int code);

    std::shared_ptr<Common::RowList<BurningCrusadePartnerCard>> _friendList;
    int _currentIndex = 0;  ///< 0 for none
};

}  // namespace gm::BurningCrusade
