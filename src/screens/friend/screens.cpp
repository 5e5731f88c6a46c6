// Fills the routes of the friend window and the player card.
#include "model/core/screen_registry.h"
#include "screens/friend/friend_detail.h"
#include "screens/friend/friend_hero_info_view.h"
#include "screens/friend/friend_search.h"
#include "screens/friend/friend_view.h"
#include "ui/text/rich_text_links.h"

namespace gm {

void registerFriendScreens() {
    screens().add<Friend::FriendView>(FRIEND_VIEW);
    screens().add(FRIEND_DETAIL, &Friend::FriendDetail::open);
    screens().add<Friend::FriendSearch>(FRIEND_SEARCH);
    screens().add<Friend::FriendHeroInfoView>(FRIEND_HERO_INFO_VIEW);
    linkHandlers().showHeroesOfPlayer = [](Id64 playerId) { FRIEND_HERO_INFO_VIEW.open(playerId); };
}

}  // namespace gm
