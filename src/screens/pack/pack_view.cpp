/*
 * Ties the bag together: it owns the frame and the tabs, holds the grid as a child view and adds
 * the command that talks to the server. A use or a sale passes through it in steps: an event from
 * the detail popup arrives, the number of pieces is asked if needed, a request event goes to the
 * command, and the result comes back as another event. The ticked items live in the proxy, shared
 * with the grid, so this screen must clear them at the right moments.
 */
#include "screens/pack/pack_view.h"

#include <fmt/core.h>

#include "model/core/open_system.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/pack/check_item.h"
#include "protocol/p14.pb.h"
#include "screens/pack/pack_command.h"
#include "screens/pack/pack_grid_view.h"
#include "screens/pack/pack_texts.h"
#include "ui/choices/tab_group.h"
#include "ui/dialogs/message_box.h"
#include "ui/pickers/number_picker.h"

namespace gm::Pack {
namespace {

// Indexed by the tab's number less one, so the order must match the tab names given in
// `initialize`.
constexpr ITEM_TYPE CATEGORY_OF_TAB[] = {ITEM_TYPE::ALL, ITEM_TYPE::INSTRU, ITEM_TYPE::EQUIP};
// Three stacks still use the plain body of the question, and a fourth switches it to the rich one.
constexpr std::size_t STACKS_WITHOUT_SCROLLING = 3;

void floatText(const std::string& text) {
    if (!text.empty()) prompts().toast(text);
}

/// Asks how many pieces of a stack, and sends the request with the answer.
void pickPieces(const ItemVO& item, std::string (*question)(const ItemVO&, int count),
                const fw::Key<ItemPieces>& request) {
    const auto picker = pf::make<Common::NumberPicker>(1, item.amount);
    picker->setItemInfo(item.templateId);
    const auto info = picker->getInfoLabel();
    // The request's key is held by reference and must outlive the picker. The id is copied here,
    // and the whole item is copied into the other callback, so neither depends on the caller's
    // item while the picker is open.
    const auto sendRequest = [&request, id = item.id](int count) { sendStateEvent(request, {id, count}); };
    picker->setCallback(sendRequest, [=](int count) { info->setText(question(item, count)); });
    picker->show();
}

}  // namespace

PackView::PackView() : View(std::string(PACK_VIEW.name), FullScreen), _packProxy(fw::getDataProxy<PackDataProxy>()) {}

void PackView::initialize() {
    addEventHandlers();
    addCommand<PackCommand>();
    loadLayout("ui/new_backpack_scene.json");
    setModal(true);

    onTap(getCloseBtn(), &PackView::closeView);
    onTap(inFrame("button_batch_sell"), [this] { setBatchSale(true); });
    onTap(inFrame("button_batch_cancel"), [this] { setBatchSale(false); });
    onTap(inFrame("button_batch_ok"), &PackView::askToSellBatch);
    const auto tabs = child("frame_layer/tabs")->add<TabGroup>(TabGroup::Names{"全部", "道具", "装备"});
    tabs->setCheckBoxClickFunc(makeHandle(&PackView::selectTab));

    showCapacity();
    _grid = addChildView<PackGridView>(inFrame("listview"));
    // The sale list belongs to the proxy and not to this screen, so ticks could otherwise remain
    // from an earlier visit.
    _packProxy.clearSaleItem();
    showItems();
}

void PackView::addEventHandlers() {
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &PackView::refresh);
    addEventHandler(PACK_EVENT.OPEN_GRID_SUCCESSFUL, &PackView::showCapacity);
    addEventHandler(PACK_EVENT.NO_MONEY, [] { prompts().queryRecharge(); });
    addEventHandler(PACK_EVENT.FLOATING_TEXT, &floatText);
    addEventHandler(PACK_EVENT.INFO_USE_ITEM, &PackView::useItem);
    addEventHandler(PACK_EVENT.INFO_SELL_ITEM, &PackView::sellItem);
    addEventHandler(PACK_EVENT.USE_ITEM_RESULT,
                    [](const p14::sc_14004& answer) { floatText(useResultText(answer.result(), answer.reason())); });
    addEventHandler(PACK_EVENT.SELL_SINGLE_RESULT, &PackView::showSaleResult<p14::sc_14003>);
    // The list is emptied whatever the result was. Sale mode ended when the request was sent, so
    // this also drops ticks made while waiting, and the marks are redrawn to match.
    addEventHandler(PACK_EVENT.SELL_BATCH_RESULT, [this](const p14::sc_14002& answer) {
        showSaleResult(answer);
        _packProxy.clearSaleItem();
        _grid->refreshMarks();
    });
}

// The guide's number is a template id here, and the target is null if no row in view holds that
// item.
PackView::Targets PackView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {_grid->findCellWidget(info.paramNumber()), getCloseBtn()});
}

pf::WidgetPtr PackView::inFrame(std::string_view path) const {
    return child(fmt::format("frame_layer/pack_layer/frame/{}", path));
}

// Tabs count from 1. `showItems` only hands over the items, and the jump to the top draws them.
void PackView::selectTab(int tab) {
    _itemTab = CATEGORY_OF_TAB[tab - 1];
    showItems();
    _grid->jumpToTop();
}

void PackView::showItems() {
    _grid->showItem(_packProxy.getItemByCategory(_itemTab), _packProxy.getKeyTableByCategory(_itemTab));
}

void PackView::showCapacity() {
    const std::string capacity = fmt::format("{} / {}", _packProxy.getItemsTotal(), _packProxy.getOpenGrid());
    inFrame("info")->child<pf::Label>("content")->setText(capacity);
}

void PackView::refresh() {
    showCapacity();
    showItems();
    _grid->refreshShowItem();
}

// An item that is not in the bag, such as the zero id of a bare template, or one that is not used
// directly, leads to its linked feature, and without a link nothing happens. A stack asks for a
// number first, while a single piece is used at once.
void PackView::useItem(const ItemChoice& choice) {
    const ItemPtr item = _packProxy.getItemById(choice.id);
    if (!item || !CheckItem::isUseDirectly(choice.templateId)) {
        const auto link = CheckItem::checkUseSystem(choice.templateId);
        if (link) OpenSystem::execute(link->systemId, link->parameters);
    } else if (item->amount > 1) {
        pickPieces(*item, useQuestion, PACK_EVENT.USE_ITEM);
    } else {
        sendStateEvent(PACK_EVENT.USE_ITEM, {item->id, 1});
    }
}

void PackView::sellItem(Id64 itemId) {
    // Set gems are checked before the picker opens, so the player learns of them before choosing a
    // number. An item that has left the bag is passed over silently.
    if (_packProxy.judgeItemHasJewel(itemId)) return floatText(TAKE_OUT_GEMS_FIRST);
    if (const ItemPtr item = _packProxy.getItemById(itemId)) pickPieces(*item, saleQuestion, PACK_EVENT.SELL_SINGLE);
}

// Serves both the single and the batch answer, which share these fields.
template <class SaleAnswer>
void PackView::showSaleResult(const SaleAnswer& answer) {
    floatText(saleResultText(answer.result(), answer.copper_num(), answer.diamond_num()));
    if (answer.result() == RESULT::DONE) _grid->jumpToTop();
}

// Leaving sale mode also empties the proxy's sale list, so anything still needed from it must be
// copied out beforehand.
void PackView::setBatchSale(bool selling) {
    for (const char* name : {"button_batch_sell", "info"}) inFrame(name)->setVisible(!selling);
    for (const char* name : {"button_batch_ok", "button_batch_cancel", "batch_hint"})
        inFrame(name)->setVisible(selling);
    selling ? _grid->enterSaleState() : _grid->exitSaleState();
}

void PackView::askToSellBatch() {
    // An item may have left the bag since it was ticked.
    ItemList items;
    for (const Id64 id : _packProxy.getSaleItem()) {
        if (ItemPtr item = _packProxy.getItemById(id)) items.push_back(std::move(item));
    }
    // Also reached if every ticked item has since left the bag.
    if (items.empty()) return floatText(Util::textWithStringID("TEXT_PACK_SELL_ITEM_NO_SELECT"));
    // The handler keeps its own list, so what is sold is what the question named, even if the
    // ticks change meanwhile.
    const auto onClose = [this, items](const Answer& answer) {
        if (answer.button == 1) sellBatch(items);
    };
    const auto body = items.size() > STACKS_WITHOUT_SCROLLING ? Confirm::Body::RICH : Confirm::Body::PLAIN;
    Common::MessageBox::show({.text = batchSaleQuestion(items),
                              .buttons = {BUTTON::OK, BUTTON::CANCEL},
                              .onClose = makeHandle(onClose),
                              .body = body},
                             getLayer());
}

// The batch comes from the confirmed list, not from the proxy. Sale mode ends as soon as the
// request is sent, without waiting for the answer.
void PackView::sellBatch(const ItemList& items) {
    std::vector<Id64> batch;
    for (const ItemPtr& item : items) batch.push_back(item->id);
    sendStateEvent(PACK_EVENT.SELL_BATCH, batch);
    setBatchSale(false);
}

}  // namespace gm::Pack
