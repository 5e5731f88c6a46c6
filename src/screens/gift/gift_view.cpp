/*
 * Keeps one selected category and makes the entry list, its marks and the visible page agree with
 * it. The constructor settles the rows and the starting position before initialize builds widgets.
 * From then on a tap goes through selectEntry, and a change of the gifts goes through updateList,
 * which fetches the rows anew and reloads the list. Both ways end in showPage, the second through
 * fillEntry when it draws the selected entry. Positions count from 1 while _rows counts from 0, so
 * row lookups subtract one.
 */
#include "screens/gift/gift_view.h"

#include "model/core/prompts.h"
#include "model/gift/gift_data_proxy.h"
#include "model/gift/gift_events.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/image.h"
#include "screens/gift/first_recharge_view.h"
#include "screens/gift/level_view.h"
#include "screens/gift/signin_view.h"
#include "screens/gift/tier_gift_view.h"
#include "tables/t_gifts_table.h"
#include "ui/ui_factory.h"

namespace gm::Gift {
namespace {

// These two are compared with a row's type. The cate of a row is a separate field, tested against
// GIFT_CATE, and the two must not be mixed.
constexpr int SIGNIN_TYPE = 9;
constexpr int LEVEL_TYPE = 8;
constexpr double DIM_TITLE = 155;
constexpr double LIT_TITLE = 255;
constexpr int LIST_Z = 2;

/// The categories whose pages are built; the others stay off the list until theirs are.
bool hasPage(int cate) {
    // A category let in here also needs its own line in showPage, where the last fallback builds
    // the sign-in page.
    return cate == GIFT_CATE::DEFAULT || cate == GIFT_CATE::SIGNIN || cate == GIFT_CATE::LEVEL ||
           cate == GIFT_CATE::FIRST_CHARGE || cate == GIFT_CATE::CONSUME || cate == GIFT_CATE::DAILY_CHARGE;
}

}  // namespace

// The widgets of one list entry, looked up once at construction and then redrawn by each fill.
struct GiftEntry {
    explicit GiftEntry(pf::Widget& item)
        : root(item),
          background(item.child<pf::Widget>("Image_bg")),
          selected(item.child<pf::Widget>("selected")),
          available(item.child<pf::Widget>("Image_available")),
          title(item.child<pf::Image>("ImageTxt")) {}

    void highlight(bool on) {
        selected->setVisible(on);
        title->setOpacity(on ? LIT_TITLE : DIM_TITLE);
    }

    pf::Widget& root;
    pf::WidgetPtr background;
    pf::WidgetPtr selected;
    pf::WidgetPtr available;
    std::shared_ptr<pf::Image> title;
    // Counts from 1 and is rewritten by each fill; 0 means not filled yet.
    int position = 0;
};

GiftView::GiftView(GiftArgs args)
    : View(std::string(GIFT_VIEW.name), FullScreen), _gifts(fw::getDataProxy<GiftDataProxy>()) {
    _rows = listedGifts();
    // The type the caller asked for wins. Without one the screen opens on sign-in while an award
    // waits there, else on the level gifts.
    const int wanted = args.giftType.value_or(_gifts.anySigninAwardAvailable() ? SIGNIN_TYPE : LEVEL_TYPE);
    const auto found = std::find_if(_rows.begin(), _rows.end(), [&](auto* row) { return row->type == wanted; });
    if (found != _rows.end()) {
        // A match at index 2 gives position 3. With no match _selected stays 1, and the toast
        // below appears only if the caller named a type.
        _selected = static_cast<int>(found - _rows.begin()) + 1;
    } else if (args.giftType) {
        prompts().toast(" 该界面已无可领取的礼包 ");
    }
}

void GiftView::initialize() {
    loadLayout("ui/new_gift.json");
    setModal(true);
    onTap(getCloseBtn(), &GiftView::closeView);
    onTap("Panel/Content/tab1/ButtonGet", &GiftView::redeem);
    const auto code = child<pf::EditBox>("Panel/Content/tab1/PanelCode/code");
    // The handler is stored in the box itself, so it holds a plain pointer; a shared one would
    // make the box keep itself alive.
    code->setOnEdit([box = code.get()](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) box->setText(cleanCode(box->text()));
    });
    addEventHandler(GIFT_EVENT.GET_GIFT_SUCESS, [code] { code->setText(""); });
    child("Panel/Content/tab1")->setVisible(false);

    _list = Common::RowList<GiftEntry>::addTo(
        *child("Panel/categories"),
        {.layout = "ui/new_gift_item.json",
         .count = [this] { return std::ssize(_rows); },
         .fill = [this](GiftEntry& entry, int position) { fillEntry(entry, position); },
         .setUp =
             [this](GiftEntry& entry) {
                 entry.highlight(false);
                 // The position is read at the tap, not when the handler is made, so a row
                 // refilled for another place selects what it now shows.
                 entry.background->setOnTap(makeHandle([this, &entry] { selectEntry(entry.position); }));
             }});
    _list->setZOrder(LIST_Z);
    bind(_gifts.giftAvailableChanged, [this] { updateList(); });
    // A level gift taken is announced by its list alone, which left the tab's mark on after the last one that could
    // be taken: the marks follow that list too.
    bind(_gifts.levelGiftListUpdated, [this] { updateList(); });
    // Sent last, so that the list and both bindings are in place when the answer changes the
    // gifts.
    _gifts.net().send14110();
}

std::vector<const tables::Gifts*> GiftView::listedGifts() const {
    auto rows = _gifts.getAllGift();
    std::erase_if(rows, [](const tables::Gifts* row) { return !hasPage(row->cate); });
    return rows;
}

void GiftView::updateList() {
    // The selection follows its category, and when that leaves the list the entry now at its place is shown: a
    // highlight kept on a position would name another category than the page beside it.
    const auto* before = _selected <= std::ssize(_rows) ? _rows[_selected - 1] : nullptr;
    // The old row is looked up by address in the new list, which relies on getAllGift handing out
    // the same table rows each time.
    _rows = listedGifts();
    const auto kept = std::find(_rows.begin(), _rows.end(), before);
    if (kept != _rows.end()) {
        _selected = static_cast<int>(kept - _rows.begin()) + 1;
    } else {
        // If the fifth of five rows goes, the position becomes 4; an empty list gives 1. Clearing
        // _shownPosition makes showPage run even when the number stays the same, since it now
        // stands for another category.
        _selected = std::clamp(_selected, 1, std::max<int>(1, std::ssize(_rows)));
        _shownPosition.reset();
    }
    // Refilling the selected entry is also what switches the page, by way of fillEntry.
    _list->reload(_selected);
    if (_currentPage && (_shownCate == GIFT_CATE::CONSUME || _shownCate == GIFT_CATE::DAILY_CHARGE))
        _currentPage->refreshGiftList();
}

void GiftView::fillEntry(GiftEntry& entry, int position) {
    // The list may still make its rows in the frame after the window closed.
    if (!getState()) return;
    entry.position = position;
    const tables::Gifts& row = *_rows[position - 1];
    if (const auto picture = giftPic(row.cate)) entry.title->setPicture(*picture + ".png");
    bool notice = false;
    switch (row.cate) {
        case GIFT_CATE::CONSUME: notice = _gifts.anyConsumeGiftAvailable(); break;
        case GIFT_CATE::LEVEL:
            // A gift to claim marks the entry as long as it waits. One to buy does so only until
            // LevelView has been opened, which clears the flag.
            notice = _gifts.hasLevelGiftCanGet() || (_gifts.hasLevelGiftCanBuy() && _gifts.fristOpenLevelGiftView());
            break;
        case GIFT_CATE::DAILY_CHARGE: notice = _gifts.anyDailyChargeGiftAvailable(); break;
        case GIFT_CATE::SIGNIN: notice = _gifts.anySigninAwardAvailable(); break;
        default: break;
    }
    // The first recharge raises no notice above; it has this mark of its own instead.
    entry.available->setVisible(row.cate == GIFT_CATE::FIRST_CHARGE &&
                                _gifts.firstRechargeState()() == FIRST_CHARGE_GIFT_STATE::AVAILABLE);
    const auto self = std::static_pointer_cast<pf::Node>(entry.root.shared_from_this());
    UiFactory::handleNoticeWidget(self, notice, pf::Vec2{25, entry.root.size().height / 2});
    entry.highlight(position == _selected);
    if (position == _selected) showPage(position);
}

void GiftView::selectEntry(int position) {
    if (position == _selected) return;
    _selected = position;
    _list->forEachRow([this](GiftEntry& entry, int index) { entry.highlight(index == _selected); });
    showPage(position);
}

void GiftView::showPage(int position) {
    // Refills call this for the selected entry again and again, so the page is touched only when
    // the position differs from the one shown.
    if (position == _shownPosition) return;
    _shownPosition = position;
    const int cate = _rows[position - 1]->cate;
    _shownCate = cate;
    const auto codePage = child("Panel/Content/tab1");
    codePage->setVisible(cate == GIFT_CATE::DEFAULT);
    // Moved away like the other pages, so that the hidden code page catches no touches.
    codePage->setPosition(cate == GIFT_CATE::DEFAULT ? pf::Vec2{0, 0} : pf::Vec2{-9999, -9999});
    // The old page is hidden first. If only the position moved, the same page comes out of _pages
    // and is shown again below.
    if (_currentPage) _currentPage->setTabVisible(false);
    // _currentPage still points at the hidden page here, so code that needs to know what is on
    // view must check _shownCate too.
    if (cate == GIFT_CATE::DEFAULT) return;
    // The lookup inserts an empty pointer at a first visit, and one of the lines below fills it.
    auto& page = _pages[cate];
    if (!page && cate == GIFT_CATE::LEVEL) page = addChildView<LevelView>(child("Panel/Content"));
    if (!page && cate == GIFT_CATE::FIRST_CHARGE) page = addChildView<FirstRechargeView>(child("Panel/Content"));
    if (!page && cate == GIFT_CATE::CONSUME) page = addChildView<ConsumeView>(child("Panel/Content"), this);
    if (!page && cate == GIFT_CATE::DAILY_CHARGE) page = addChildView<DailyCharge>(child("Panel/Content"));
    if (!page) page = addChildView<SigninView>(child("Panel/Content"));
    _currentPage = page;
    page->setTabVisible(true);
}

void GiftView::redeem() {
    const std::string code = child<pf::EditBox>("Panel/Content/tab1/PanelCode/code")->text();
    if (code.empty()) return prompts().toast("请输入激活码");
    // With an empty list _selected is still 1, which this check turns away.
    if (_selected < 1 || _selected > std::ssize(_rows)) return prompts().toast("请选择要领取的礼包");
    _gifts.net().send14101(code);
}

// Null unless the sign-in page is the one on view; the page alone does not tell, as it stays
// current behind the code page.
pf::WidgetPtr GiftView::getSiginBtn() const {
    const auto signin = std::dynamic_pointer_cast<SigninView>(_currentPage);
    return _shownCate == GIFT_CATE::SIGNIN && signin ? signin->getSiginBtn() : nullptr;
}

GiftView::Targets GiftView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {getSiginBtn(), getCloseBtn()});
}

// "ab-12 C" becomes "ab12C". The ranges are spelled out so that the result does not depend on the
// locale and the bytes of non-ASCII characters drop out.
std::string GiftView::cleanCode(std::string_view text) {
    std::string code;
    for (const char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (kept) code += c;
    }
    return code;
}

}  // namespace gm::Gift
