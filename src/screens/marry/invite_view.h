// The single women among the player's friends, to choose whom to propose to.
#pragma once

#include "framework/view.h"
#include "model/core/global_event_data.h"
#include "model/friend/friend_vo.h"
#include "ui/lists/row_list.h"

namespace gm {
class RichTextField;
}

namespace gm::Util {
class UIUserIcon;
}

namespace gm::Marry {

/// A row of the picker, reused as the list scrolls.
struct InviteRow {
    explicit InviteRow(pf::Widget& item);
    void show(const Friend::FriendVO& bride);

    pf::Widget& widget;
    std::shared_ptr<RichTextField> name;
    std::shared_ptr<Util::UIUserIcon> head;
};

class InviteView : public fw::View {
public:
    InviteView();
    void initialize() override;
    pf::WidgetPtr getCloseBtn() override;

protected:
    void finalize() override;

private:
    void refresh(FriendList kind);
    void pick(int index);

    std::vector<Friend::FriendVO> _brides;
    std::shared_ptr<Common::RowList<InviteRow>> _list;
};

}  // namespace gm::Marry
