// The player card: another player's summary, and every action one player can take on another.
#pragma once

#include "framework/view.h"
#include "model/friend/friend_routes.h"

namespace gm::Friend {

class FriendDetail : public fw::View {
public:
    static constexpr double SLOT_ROW = 60;

    /// Refuses the player's own card before anything opens, so that a card already open stays.
    static void open(const PlayerCard& card);
    explicit FriendDetail(const PlayerCard& card);
    void initialize() override;

    pf::NodePtr getPopAnimationNode() override;
    /// The optional buttons shown, in the order of their slots.
    const std::vector<pf::WidgetPtr>& activeButtons() const { return _active; }

protected:
    void finalize() override;

private:
    void showCard();
    void addButtons();
    void updateActiveButton();
    void onFriendButton();
    void onBlockButton();
    void onChatButton();
    void onCatchButton();
    void onTeamButton();
    void onReportButton();
    void closeWithPopOut();
    void setTitle(std::string_view button, std::string title) const;
    bool isFriend() const;
    bool isBlocked() const;

    PlayerCard _card;
    std::vector<pf::Vec2> _slots;  ///< capture, guild, team, report
    std::vector<pf::WidgetPtr> _active;
    pf::Size _background;
    bool _poppedIn = false;
    bool _closing = false;
};

}  // namespace gm::Friend
