/*
 * Resolves a request for item details into one template and, where there is one, an item record,
 * then builds the popup around that copy. `open` fills in what the arguments leave out before the
 * view exists, so the later methods can count on a template and at least one button. Hero events
 * end in `setHero`, which redraws the details because the number of suit pieces worn depends on
 * the hero. A tap runs `press`, which checks the bag and the level, lets `act` send an event or
 * open a feature, and then closes the popup.
 */
#include "screens/pack/item_info_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/open_system.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/hero/hero_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "screens/pack/item_info_panes.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/ui_style.h"

namespace gm::Pack {
namespace {

using enum PackConst;

constexpr int PLAYER_INDEX = 1;
// Stands in for a required level that cannot be found: a character below 100 is then refused
// rather than let through.
constexpr int LEVEL_WHEN_UNKNOWN = 100;

PackDataProxy& bag() {
    return fw::getDataProxy<PackDataProxy>();
}

// These three codes are one action with different names. They share the title, the level check and
// the event, and the template tells the receiver what to do.
bool isUse(PackConst code) {
    return code == BTN_USE || code == BTN_PUT_ON || code == BTN_INLAY;
}

/// Empty for a code that cannot be shown; a link may carry any number.
std::string labelOf(PackConst code) {
    switch (code) {
        case BTN_SELL: return "出售";
        case BTN_GET: return "前往获取";
        case BTN_PUT_OFF: return "卸下";
        case BTN_UPGRADE: return "升阶";
        case BTN_GODCAST: return "神铸";
        case BTN_CLOSE: return "关闭";
        default: return isUse(code) ? "使用" : "";
    }
}

// Needs a template whose type is known, as the result of `checkType` is dereferenced directly. The
// main action must come first, since `showButtons` places the buttons by their order.
std::vector<PackConst> defaultButtons(int templateId) {
    const int category = CheckItem::checkType(templateId)->category;
    std::vector buttons{category == CATEGORY::EQUIPMENT ? BTN_PUT_ON : category == CATEGORY::GEM ? BTN_INLAY : BTN_USE};
    if (CheckItem::checkSellState(templateId)) buttons.push_back(BTN_SELL);
    return buttons;
}

/// Gems take the prop panes too: this view's own rules, over the gem tables' notes, show neither a gem's attributes
/// nor its next level's nor its refining share.
bool hasEquipmentPanes(int templateId) {
    using namespace Equipment::FASHION_TYPE;
    // Suits and rings of the fashion kind are equipment by category, yet they take the prop panes.
    const auto [category, subType] = *CheckItem::checkType(templateId);
    return category == CATEGORY::EQUIPMENT && subType != SUIT && subType != RING;
}

}  // namespace

void ItemInfoView::open(ItemInfoArgs args) {
    if (args.itemId) {
        const ItemPtr item = bag().getItemById(*args.itemId);
        // Only a cell of the bag asks by id, so an id that the bag lacks is a fault of the program.
        if (!item) return fw::report(" 显示存在于背包的物品的信息失败 ");
        args.item = *item;
    }
    // For an item of the bag, the record's template wins over one passed beside it. A record
    // passed without an id only fills a gap, so an explicit template is kept.
    if (args.item && (args.itemId || !args.templateId)) args.templateId = args.item->templateId;
    if (!args.templateId || !CheckItem::findTemplate(*args.templateId)) return;

    // This filter must run before the test for an empty list: a link that carries nothing but
    // unknown codes then gets the default buttons instead of none.
    std::erase_if(args.buttons, [](PackConst code) { return labelOf(code).empty(); });
    if (args.buttons.empty()) args.buttons = defaultButtons(*args.templateId);
    Util::addView(std::make_shared<ItemInfoView>(std::move(args)));
}

// `_templateId` reads the member `_args`, not the parameter, which has been moved from by then.
// This relies on `_args` being declared first in the class.
ItemInfoView::ItemInfoView(ItemInfoArgs args)
    : View(std::string(ITEM_INFO_VIEW.name)), _args(std::move(args)), _templateId(_args.templateId.value()) {}

template <class T>
std::shared_ptr<T> ItemInfoView::inPanel(std::string_view path) const {
    return child<T>(fmt::format("frame_layer/info_layer/bg/{}", path));
}

void ItemInfoView::initialize() {
    // The handlers are added before the hero is asked for, so that an answer sent at once is not
    // missed. A wearer named in the arguments is set afterwards and replaces such an answer. No
    // widget is loaded yet, so up to here `setHero` only stores its values.
    addEventHandler(HERO_INFO_EVENT.SEND_HERO, &ItemInfoView::onSendHero);
    addEventHandler(HERO_INFO_EVENT.SEND_OTHERS_HERO, [this](Id64 heroId) { setHero(heroId, true); });
    sendStateEvent(HERO_INFO_EVENT.GET_HERO);
    if (_args.wearer) setHero(_args.wearer, _args.isOthersHero);

    widgetFromJsonFile("ui/new_backpack_goods_info.json");
    popupParent(Layer::Game)->addChild(getLayer());
    setModal(true);
    child("PanelGray")->setVisible(_args.showBackdrop);
    onTap(getCloseBtn(), &ItemInfoView::closeView);

    Util::addCentred<Util::UIItemIcon>(*inPanel("item/goods_picture"))->setItemId(_templateId);
    // The record is read only when an id was given, and `open` has then filled it in. A preview's
    // record therefore never shows the mark, even if it is bound.
    inPanel("binding")->setVisible(_args.itemId && _args.item->isBind);
    showDetails();
    showButtons();
}

ItemInfoView::Targets ItemInfoView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {inPanel("button2"), getCloseBtn()});
}

// A hero comes either as an id or as an index. An id keeps the present setting of whose hero it
// is, while an index always means one of the player's own, and index 1 becomes the zero id.
void ItemInfoView::onSendHero(const HeroRef& hero) {
    if (const Id64* heroId = std::get_if<Id64>(&hero)) return setHero(*heroId, _isOthersHero);
    const int index = std::get<int>(hero);
    setHero(index == PLAYER_INDEX ? Id64{} : fw::getDataProxy<Hero::HeroDataProxy>().getHeroIdByIndex(index), false);
}

// The player's own id is turned into zero, so that both ways of naming the player give the same
// suit count. Another person's hero keeps its id unchanged.
void ItemInfoView::setHero(std::optional<Id64> heroId, bool isOthersHero) {
    _heroId = !isOthersHero && heroId == Util::getCharacterVO().id ? Id64{} : heroId;
    _isOthersHero = isOthersHero;
    if (widget()) showDetails();
}

void ItemInfoView::showDetails() {
    const ItemVO* record = _args.item ? &*_args.item : nullptr;
    if (hasEquipmentPanes(_templateId)) return showEquipment(record);
    const auto info = ItemInfoCheck::checkInstruInfo(_templateId, record);
    showTitles(info);
    showPropPanes(*inPanel<pf::ListView>("listview"), rowPlaces(), info.list);
}

RowPlaces ItemInfoView::rowPlaces() const {
    return {.title = child("row_places/title")->position(),
            .body = child("row_places/body")->position(),
            .bonus = child("row_places/bonus")->position()};
}

void ItemInfoView::showEquipment(const ItemVO* record) {
    const auto info = ItemInfoCheck::checkEquipInfo(_templateId, record);
    showTitles(info);
    const auto& equipment = fw::getDataProxy<Equipment::EquipmentDataProxy>();
    const int worn = equipment.getSuitActivated(_heroId, _templateId, info.list.quality, 0, _isOthersHero).count;
    showEquipPanes(*inPanel<pf::ListView>("listview"), rowPlaces(), info.list, record != nullptr, worn);

    // This must follow `showTitles`, because the place of the level depends on the width of the
    // name set there. With the name at x 100, a text width of 80 and a gap of 10, the level goes
    // to x 190.
    if (info.list.strengthenLevel <= 0) return;
    const auto name = inPanel<pf::Label>("title1_text");
    const auto level = inPanel<pf::Label>("strengthen");
    level->setText(fmt::format("+{}", info.list.strengthenLevel));
    const double gap = child("row_places/level_after_name")->x();
    level->setPosition(name->x() + name->textSize().width + gap, name->y());
}

template <class Info>
void ItemInfoView::showTitles(const Info& info) {
    inPanel<pf::Label>("title1_text")->setText(info.titleLabel1);
    inPanel<pf::Label>("title1_text")->setTextColor(Util::colorWithQualityId(info.titleQuality));
    inPanel<pf::Label>("title_name2")->setText(info.titleName2);
    inPanel<pf::Label>("title2_text")->setText(std::to_string(info.titleLabel2));
    inPanel<pf::Label>("title_name3")->setText(info.titleName3);
    inPanel<pf::Label>("title3_text")->setText(std::to_string(info.titleLabel3));
    // What cannot be sold has no price to show.
    const bool sells = CheckItem::checkSellState(_templateId);
    inPanel<pf::Label>("price_info/price_value")->setText(sells ? std::to_string(info.list.price) : "不可出售");
}

// Only the first two codes are shown. Put on followed by sell, for example, gives put on to
// `button2` and sell to `button1`, while a single code gets `button3`.
void ItemInfoView::showButtons() {
    const PackConst first = _args.buttons.front();
    if (_args.buttons.size() > 1) {
        showButton("button2", first);
        showButton("button1", _args.buttons[1]);
        return;
    }
    const auto source = CheckItem::checkGetSystem(_templateId);
    // A lone button for getting the item turns into a close button if it has no source, if its
    // system is 0, or if the item has left the bag.
    const bool leadsNowhere = first == BTN_GET && (!source || source->systemId == 0 || !isActionable());
    showButton("button3", leadsNowhere ? BTN_CLOSE : first);
}

void ItemInfoView::showButton(std::string_view name, PackConst code) {
    const auto button = inPanel<pf::Button>(name);
    button->setVisible(true);
    button->setTitle(labelOf(code));
    onTap(button, [this, code] { press(code); });
}

std::optional<Id64> ItemInfoView::focusedId() const {
    if (!_args.item || _args.item->id.isZero()) return std::nullopt;
    return _args.item->id;
}

/// An owned item can be used, sold or sought only while it lies in the bag.
bool ItemInfoView::isActionable() const {
    return !focusedId() || bag().getItemById(*focusedId());
}

// Taking off is exempt from the bag check, since a worn piece need not lie in the bag. If the item
// has gone, the popup closes without acting. If the level is too low, it stays open, because that
// return comes before `closeView`.
void ItemInfoView::press(PackConst code) {
    if (code == BTN_PUT_OFF || isActionable()) {
        if (isUse(code) && !hasUseLevel(code)) return prompts().toast("未达到物品使用等级");
        act(code);
    }
    closeView();
}

// A missing level is reported before the fallback applies. For template 5001 without an item id,
// the report ends in `_5001_number_5001`.
bool ItemInfoView::hasUseLevel(PackConst code) const {
    const std::optional<int> needLevel = CheckItem::checkLevel(_templateId);
    if (!needLevel) {
        const std::string focus = focusedId() ? "id_" + focusedId()->toString() : fmt::format("number_{}", _templateId);
        fw::report(fmt::format("needLevel_{}_{}_{}", static_cast<int>(code), _templateId, focus));
    }
    return Util::getCharacterLevel() >= needLevel.value_or(LEVEL_WHEN_UNKNOWN);
}

// Selling and taking off need an id and do nothing without one. Use goes out even then, with a
// zero id beside the template. The close code matches no branch, so only the closing in `press`
// remains.
void ItemInfoView::act(PackConst code) {
    const std::optional<Id64> id = focusedId();
    if (isUse(code)) {
        sendStateEvent(PACK_EVENT.INFO_USE_ITEM, {_templateId, id.value_or(Id64{})});
    } else if (code == BTN_SELL && id) {
        sendStateEvent(PACK_EVENT.INFO_SELL_ITEM, *id);
    } else if (code == BTN_PUT_OFF && id) {
        sendGlobalEvent(GLOBAL_EVENT.PUT_OFF_EQUIPMENT, *id);
    } else if (code == BTN_GET) {
        const auto source = CheckItem::checkGetSystem(_templateId);
        if (source) OpenSystem::execute(source->systemId, source->parameters);
    }
}

}  // namespace gm::Pack
