/*
 * Lists the friends the player may propose to and hands the chosen one over through selectedFriend
 * in the marriage proxy, to which the request view is bound. The list's callbacks read _brides by
 * row numbers that start at 1, so refresh must replace _brides before it rebuilds the list. The
 * view opens with the friends already known and asks for the friend list at the same time.
 */
#include "screens/marry/invite_view.h"

#include "model/core/global_events.h"
#include "model/core/player_links.h"
#include "model/core/prompts.h"
#include "model/friend/friend_data_proxy.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/icons/user_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm::Marry {
namespace {

constexpr char LINK_COLOR[] = "9";
constexpr double NAME_SIZE = 20;

std::vector<Friend::FriendVO> eligible() {
    return fw::getDataProxy<Friend::FriendDataProxy>().getMarryInviteFriendList();
}

}  // namespace

// Sets up what stays the same while the row is reused; show fills in what differs from friend to
// friend.
InviteRow::InviteRow(pf::Widget& item) : widget(item) {
    name = item.child("frame/container_name")->add<RichTextField>();
    std::static_pointer_cast<pf::Button>(item.child<pf::Widget>("frame/btninvite"))->setTitle("求婚");
}

void InviteRow::show(const Friend::FriendVO& bride) {
    widget.child<pf::Label>("frame/lvl")->setText(std::to_string(bride.level));
    widget.child<pf::Label>("frame/power")->setText(std::to_string(bride.estimate));
    widget.child<pf::Label>("frame/online")->setText(bride.online ? "在线" : "不在线");
    const auto holder = widget.child("frame/container_name");
    name->setText(playerLink(bride.id, bride.nick, LINK_COLOR), RichTextField::DEF_WIDTH, NAME_SIZE, LCColor::BROWN);
    // Worked out after setText, since the height depends on the text. A holder 40 high with a text
    // 20 high gives 30, which centres a text placed by its top edge.
    name->setPosition({0, (holder->height() + name->getSize().height) / 2});
    // The row may have shown another friend before, whose icon has to go or the two would lie on
    // top of each other.
    if (head) head->finalize();
    head = Util::addCentred<Util::UIUserIcon>(*widget.child("frame/userIcon"), bride.id);
    head->setScale(0.7);
}

InviteView::InviteView() : View(std::string(MARRY_INVITE_VIEW.name), FullScreen) {}

void InviteView::initialize() {
    View::initialize();
    loadLayout("ui/new_team_invite.json", Layer::Game);
    setModal(true);
    child<pf::Label>("frame/title")->setText("选择求婚对象");
    child<pf::Label>("frame/empty")->setText("暂无可求婚的女性好友！");
    onTap(getCloseBtn(), &InviteView::closeView);
    onTap("frame/btnReturn", &InviteView::closeView);
    // Filled before the list is made, because count reads it.
    _brides = eligible();
    _list = Common::RowList<InviteRow>::addTo(
        *child("frame/bg1"),
        {.layout = "ui/new_team_invite_item.json",
         .count = [this] { return static_cast<int>(_brides.size()); },
         .fill = [this](InviteRow& row, int index) { row.show(_brides.at(index - 1)); },
         .setUp =
             [this](InviteRow& row) {
                 // Wired once for a row that shows different friends as the list scrolls, so the
                 // row number is looked up at the moment of the tap and not kept.
                 row.widget.child<pf::Widget>("frame/btninvite")->setOnTap(makeHandle([this, &row] {
                     if (const auto index = _list->indexOf(row.widget)) pick(*index);
                 }));
             }});
    child("frame/empty")->setVisible(_brides.empty());
    // Listening starts before the request, so that an answer cannot come unheard.
    addEventHandler(GLOBAL_EVENT.UPDATE_FRIEND_LIST, &InviteView::refresh);
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
}

pf::WidgetPtr InviteView::getCloseBtn() {
    return child<pf::Widget>("frame/close");
}

void InviteView::finalize() {
    if (_list) _list->finalize();
}

void InviteView::refresh(FriendList kind) {
    // The event also comes for other kinds of list, which do not concern this view.
    if (kind != FriendList::ALL_FRIEND) return;
    _brides = eligible();
    _list->rebuild();
    _list->jumpToItemByIndex(1);
    child("frame/empty")->setVisible(_brides.empty());
}

void InviteView::pick(int index) {
    // Row 1 is _brides[0]. A number outside the present list is ignored and the view stays open.
    if (index < 1 || index > std::ssize(_brides)) return;
    auto& chosen = fw::getDataProxy<MarryDataProxy>().selectedFriend;
    chosen = _brides[index - 1];
    chosen.notify();
    closeView();
}

}  // namespace gm::Marry
