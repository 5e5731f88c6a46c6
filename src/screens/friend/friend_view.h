// The friend window: friends, recommendations, invitations and the block list, each a tab with its bulk buttons.
#pragma once

#include <variant>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/core/global_event_data.h"
#include "model/friend/friend_routes.h"
#include "screens/friend/friend_rows.h"
#include "ui/lists/row_list.h"

namespace gm {
class TabGroup;
}

namespace gm::Friend {

// Owns at most one row list at a time and the timer that is about to build the next one; the
// records themselves stay in the friend proxy.
class FriendView : public fw::View {
public:
    explicit FriendView(const FriendViewArgs& args);
    void initialize() override;

    void changeTabPanel(int index);
    void switchTab(int index);
    void onUpdateFromCommand(FriendList kind);

    pf::NodePtr getPopAnimationNode() override;
    pf::WidgetPtr getCloseBtn() override;
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

    std::optional<FriendList> shownKind() const { return _kind; }

protected:
    void finalize() override;

private:
    using Lists =
        std::variant<std::monostate, std::shared_ptr<Common::RowList<FriendRow>>,
                     std::shared_ptr<Common::RowList<InviteRow>>, std::shared_ptr<Common::RowList<RecommendRow>>>;

    // Decides between a tip and a list, and leaves the building to createList.
    void showKind(FriendList kind);
    void createList(FriendList kind);
    void removeList();
    void noFriendStep();
    void writeCount();
    void setTip(const std::string& text);
    void agreeAll();
    void denyAll();
    void addAll();
    void ignoreAll();
    void removeAll();

    // As asked for by the opener; initialize checks its range.
    int _startTab;
    // Empty until a tab is first switched to; updates before then change no rows.
    std::optional<FriendList> _kind;
    std::shared_ptr<TabGroup> _tabs;
    // Holds monostate when no list stands. A new row class needs its own alternative in Lists.
    Lists _list;
    fw::Timer _pendingList;
};

}  // namespace gm::Friend
