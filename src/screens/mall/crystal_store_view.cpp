/*
 * Runs the crystal store tab from loading the list to sending a purchase. Either the caller's rows
 * or the first server answer reach setRows, which builds a list with two offers per cell. A tap
 * goes through onItemViewWillBuy, which works out discount and limit, then optionally buyFashion,
 * the number picker and onPickedNumber, which sends the request. The purchase answer updates the
 * stored entry and the cell on screen. Row positions and cell indexes both start at 1.
 */
#include "screens/mall/crystal_store_view.h"

#include "framework/util/math.h"
#include "model/core/character_events.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/mall/mall_events.h"
#include "model/marry/marry_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/label.h"
#include "protocol/p14.pb.h"
#include "screens/mall/crystal_store_item.h"
#include "tables/t_mall_items_table.h"
#include "ui/pickers/number_picker.h"

namespace gm::Mall {
namespace {

constexpr int STORE_CATEGORY = 2;

// getBuyResultStr can return an empty text, which must not raise an empty toast.
void floatText(const std::string& text) {
    if (!text.empty()) prompts().toast(text);
}

// Rounds up, so 5 rows need 3 cells. Given a position instead of a count, it yields the cell
// holding it: positions 5 and 6 are both in cell 3.
int cellsFor(std::size_t rows) {
    return static_cast<int>((rows + 1) / 2);
}

}  // namespace

CrystalStoreView::CrystalStoreView(pf::WidgetPtr holder, std::optional<MallRows> itemList)
    : StoreTab(NAME, std::move(holder)), _itemList(std::move(itemList)) {}

// Defined here because destroying the entries needs the full p14::mall_info type.
CrystalStoreView::~CrystalStoreView() = default;

void CrystalStoreView::initialize() {
    loadStoreLayout("ui/new_crystal_store_view.json");
    // Serves both bindings, so it ignores the value passed in and reads both balances afresh. The
    // layout must be loaded first, as the labels belong to it.
    const auto showCrystals = [this](int) {
        const CharacterVO& player = Util::getCharacterVO();
        child<pf::Label>("fg/lbl_recharge_diamond_count")->setText(std::to_string(player.rechargingDiamond.get()));
        child<pf::Label>("fg/lbl_bind_diamond_count")->setText(std::to_string(player.boundDiamond.get()));
    };
    bind(Util::getCharacterVO().rechargingDiamond, showCrystals);
    bind(Util::getCharacterVO().boundDiamond, showCrystals);

    addEventHandler(MALL_EVENT.COMMAND_RETRIEVE_ITEM_LIST, &CrystalStoreView::onRetrieveItemList);
    addEventHandler(MALL_EVENT.COMMAND_BUY_RESULT, &CrystalStoreView::onCommandBuyResult);
    addEventHandler(MALL_EVENT.ITEM_VIEW_WILL_BUY, &CrystalStoreView::onItemViewWillBuy);
    onTap("fg/btn_recharge", [] { Util::addCharge(); });

    // Given rows are shown at once without asking the server, so the entries stay empty and no
    // remaining counts are known.
    if (_itemList) return setRows(*_itemList);
    // Sent last, when the handler for the list is already registered.
    sendStateEvent(MALL_EVENT.VIEW_INIT);
}

void CrystalStoreView::finalize() {
    // Still null if the view closes before any rows were set.
    if (_list) _list->finalize();
    StoreTab::finalize();
}

// Keeps the order of the rows given and drops those of other categories.
void CrystalStoreView::setRows(MallRows rows) {
    _rows.clear();
    for (const tables::MallItems* row : rows) {
        if (row->category == STORE_CATEGORY) _rows.push_back(row);
    }
    // Cell 3 shows positions 5 and 6; with 5 rows the lower one is null and that half stays empty.
    // setData must come before setExtraInfo, because filling writes the plain name and would wipe
    // out the remaining count.
    const auto fill = [this](CrystalStoreItem& cell, int index) {
        const auto* upper = rowAt(2 * index - 1);
        const auto* lower = rowAt(2 * index);
        cell.setData(upper, lower);
        cell.setExtraInfo(upper, entryOf(upper), lower, entryOf(lower));
    };
    _list = Common::RowList<CrystalStoreItem>::addTo(
        *child("fg/list"),
        {.layout = "ui/new_crystal_store_item.json", .count = [this] { return cellsFor(_rows.size()); }, .fill = fill});
}

// Takes a position from 1 and returns null outside the list, which covers the empty half after an
// odd number of rows.
const tables::MallItems* CrystalStoreView::rowAt(int position) const {
    return position >= 1 && position <= std::ssize(_rows) ? _rows[position - 1] : nullptr;
}

// The result still belongs to _mallItemExtraInfoList. Null means that no row was given or the
// server sent no entry for it.
const p14::mall_info* CrystalStoreView::entryOf(const tables::MallItems* row) const {
    if (!row) return nullptr;
    const auto found = _mallItemExtraInfoList.find(row->mall_item_id);
    return found != _mallItemExtraInfoList.end() ? found->second.get() : nullptr;
}

void CrystalStoreView::onRetrieveItemList(const p14::sc_14040& answer) {
    // A view opened with given rows keeps them, and a later answer does not rebuild a list already
    // loaded.
    if (_itemList || _isInit) return;
    _isInit = true;
    StoreList list = getItemList(answer.mall_list(), Util::getCharacterLevel());
    // Stored before setRows, since filling the cells looks the entries up.
    _mallItemExtraInfoList = std::move(list.entries);
    setRows(std::move(list.rows));
}

void CrystalStoreView::onCommandBuyResult(const p14::sc_14041& answer) {
    const auto* row = tables::find(&tables::MallItems::mall_item_id, answer.mall_item_id());
    floatText(getBuyResultStr(answer.result(), row));
    const auto entry = _mallItemExtraInfoList.find(answer.mall_item_id());
    if (entry == _mallItemExtraInfoList.end()) return;
    // Updated before the cell is looked up, so the new number is kept even if the row is not on
    // screen and shows at the next fill.
    entry->second->set_remaining_num(answer.remaining_num());
    const auto listed = std::find(_rows.begin(), _rows.end(), row);
    if (listed == _rows.end() || !_list) return;
    // Position 5 is the upper half of cell 3, position 6 the lower. The other half is passed as
    // null, and applyEntry leaves a slot without an offer as it is.
    const int position = static_cast<int>(listed - _rows.begin()) + 1;
    if (CrystalStoreItem* cell = _list->getRow(cellsFor(position))) {
        const bool upper = position % 2 == 1;
        const p14::mall_info* shown = entry->second.get();
        cell->setExtraInfo(upper ? row : nullptr, upper ? shown : nullptr, upper ? nullptr : row,
                           upper ? nullptr : shown);
    }
}

// An id outside the shown rows is ignored. The checks run from sold out to short purse to no
// count, so the picker opens only with at least one piece to buy.
void CrystalStoreView::onItemViewWillBuy(int mallItemId) {
    const auto found =
        std::find_if(_rows.begin(), _rows.end(), [&](auto* row) { return row->mall_item_id == mallItemId; });
    if (found == _rows.end()) return;
    const tables::MallItems& row = **found;
    const std::optional<Discount> discount = discountFor(row);
    const auto factor = discount ? std::optional(discount->factor) : std::nullopt;
    const PurchaseLimit limit = getMaxAvailabePurchaseNumber(row, entryOf(&row), factor);
    const bool gold = row.currency_type == static_cast<int>(Currency::GOLD);
    if (limit.failure == SOLD_OUT) return floatText(getBuyResultStr(SOLD_OUT, &row));
    // Sold out has already returned, so the failure left is a short purse. Gold gets a text, while
    // the crystal currencies lead to the recharge prompt.
    if (limit.count <= 0 && limit.failure) {
        return gold ? floatText(getBuyResultStr(*limit.failure, &row)) : prompts().queryRecharge();
    }
    // Reached when the purse suffices but the row's cap per purchase is 0 or below.
    if (limit.count <= 0) return floatText(getBuyResultStr(SOLD_OUT, &row));
    if (Pack::CheckItem::checkItemIsFashion(row.item_id)) return buyFashion(limit.count, row, discount);
    showNumberPicker(limit.count, row, discount);
}

// Stops at a full pack, and asks first when the player's marital state does not match the one the
// item needs. Other cases go straight to the picker.
void CrystalStoreView::buyFashion(int maxCount, const tables::MallItems& row, std::optional<Discount> discount) {
    if (fw::getDataProxy<Pack::PackDataProxy>().isPackFull()) return prompts().toast("包裹空间不足，不可购买！");
    const auto need = Pack::CheckItem::checkNeedMarry(row.item_id).value_or(0);
    const bool married = fw::getDataProxy<Marry::MarryDataProxy>().isMeMarry();
    const char* note = nullptr;
    if (married && need == static_cast<int>(Marry::MarryState::SINGLE))
        note = "该时装需为单身状态才可穿戴，是否继续购买？";
    if (!married && need == static_cast<int>(Marry::MarryState::MARRIED))
        note = "该时装需为已婚状态才可穿戴，是否继续购买？";
    if (!note) return showNumberPicker(maxCount, row, discount);
    // The row is held by reference until the player answers, so callers must pass one that
    // outlives the prompt, such as a table row.
    prompts().ask(note, [maxCount, &row, discount] { showNumberPicker(maxCount, row, discount); });
}

// The picker counts from 1, so maxCount must be at least 1. The row must outlive the picker, whose
// callbacks refer to it.
void CrystalStoreView::showNumberPicker(int maxCount, const tables::MallItems& row, std::optional<Discount> discount) {
    const auto picker = pf::make<Common::NumberPicker>(1, maxCount);
    picker->setItemInfo(row.item_id);
    const int price = row.current_price;
    const auto total = [&row](int count) { return totalPriceText(row, count); };
    // The callback stored in the picker captures this plain pointer; a shared one would make the
    // picker keep itself alive.
    auto* raw = picker.get();
    const auto info = picker->getInfoLabel();  // shows the information panel, which a discount then takes
    // At price 30, count 4 and factor 0.8, the full total of 120 stands beside the discounted 96.
    // Without a discount the total goes straight to the label.
    const auto onChange = [=](int count) {
        if (!discount) return info->setText(total(count));
        raw->setDiscountInfo(total(count), fw::numberToText(price * count * discount->factor), discount->note);
    };
    picker->setCallback([&row](int count) { onPickedNumber(count, row); }, onChange);
    // Called by hand to fill in the price of one piece before the player changes the count.
    onChange(1);
    picker->show();
}

void CrystalStoreView::onPickedNumber(int count, const tables::MallItems& row) {
    // The purse may have shrunk since the picker opened. It is the row's own currency at the price asked, not both
    // crystals together: that sum would refuse a gold row for want of crystals and let a short recharged row through.
    const auto discount = discountFor(row);
    const double price = row.current_price * (discount ? discount->factor : 1);
    if (static_cast<double>(purseFor(row.currency_type)) < price) {
        if (row.currency_type != static_cast<int>(Currency::GOLD)) return prompts().queryRecharge();
        return floatText(getBuyResultStr(TOO_LITTLE_CURRENCY, &row));
    }
    // The request names just the row and the count; the price worked out here is not sent.
    p14::cs_14041 request;
    request.set_mall_item_id(row.mall_item_id);
    request.set_buy_num(count);
    fw::send(request);
}

// Searches cells from the top and returns the first match. Cells that the list does not return are
// skipped, and the result is null without a template id or before the list exists.
pf::WidgetPtr CrystalStoreView::getTargetItemByIndex(std::optional<int> templateId) {
    if (!templateId || !_list) return nullptr;
    for (int index = 1; index <= cellsFor(_rows.size()); ++index) {
        if (CrystalStoreItem* cell = _list->getRow(index)) {
            if (auto button = cell->buyButtonFor(*templateId)) return button;
        }
    }
    return nullptr;
}

}  // namespace gm::Mall
