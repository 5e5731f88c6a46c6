/*
 * Runs a popup in which the player picks one hero from a row of cards, and fills those cards.
 * HeroSingleItemList hands the list its four operations through delegate and holds the selected
 * hero's id; HeroSingleListView holds that object and the list. A tapped card stores its id and
 * sends an event, which the popup answers by refreshing the cards, calling the caller's callback
 * and closing. The input-blocking layer is lifted as the first card is filled, or at once when
 * there are no heroes.
 */
#include "screens/hero/hero_single_list_view.h"

#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_info_events.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/hero/hero_texts.h"
#include "tables/t_partner_template_table.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/hero_icon.h"
#include "ui/ui_style.h"

namespace gm::Common {
namespace {

constexpr char CARD_LAYOUT[] = "ui/new_hero_item.json";
constexpr char CARD[] = "backPic";
constexpr char SELECT_NAME[] = "selectImg";
constexpr char SELECT_PICTURE[] = "theme_highlight.png";
constexpr char HEAD_NAME[] = "head";
constexpr char HEAD_MARK[] = "headAt";  ///< where this list puts the head, under the name
constexpr char TYPE_NAME[] = "typeImg";
constexpr char CLICK_SOUND[] = "effect_button_click";

Hero::HeroDataProxy& heroData() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

std::string contractLine(const HeroVO& hero) {
    // A contract goes before work: a hero with both shows only the contract's owner, one with
    // neither an empty line.
    if (hero.isUnderContract()) return Hero::contractOwnerName(hero.contractOwner) + "  已签约";
    return hero.isWorking() ? "打工中" : "";
}

}  // namespace

void liftFreezing() {
    if (FreezingView::isShown()) FreezingView::close();
}

pf::WidgetPtr HeroSingleItemList::getWidget() const {
    return pf::loadLayout(CARD_LAYOUT);
}

/// The hero list's card, with a selection frame of its own when its layout has none.
void HeroSingleItemList::initializeWidget(pf::Widget& item) const {
    const auto card = item.child<pf::Widget>(CARD);
    auto mark = card->findChild<pf::Widget>(SELECT_NAME);
    if (!mark) {
        const auto frame = card->add<pf::Image>(SELECT_PICTURE);
        frame->setNineSlice();
        frame->setSize(card->size());
        frame->setPosition(card->size().center());
        // setDataToItem finds the frame by this name, whether it came from the layout or from
        // here.
        frame->setName(SELECT_NAME);
        mark = frame;
    }
    mark->setVisible(false);
}

void HeroSingleItemList::setDataToItem(pf::Widget& item, int index) {
    const HeroPtr hero = _heroes.at(static_cast<size_t>(index - 1));
    const auto card = item.child<pf::Widget>(CARD);
    const auto name = card->child<pf::Label>("name");
    const auto* row = hero->abilitytpl;

    // A refresh fills the same card again, so the previous head has to go before the new one is
    // added.
    if (const auto old = card->findChild("head")) old->removeFromParent();
    const auto head = pf::make<Util::UIHeroIcon>(hero->templateId, true);
    head->setName(HEAD_NAME);
    card->addChild(head);
    head->setQuality(hero->quality);
    head->setStar(hero->star);
    head->setOnFight(hero->position != 0);
    head->setPosition(card->child(HEAD_MARK)->position());

    // Without a table row the name comes from the proxy, and the type picture below is that of
    // style 0.
    name->setText(row ? row->name : heroData().getHeroNameByTemplateId(hero->templateId));
    name->setTextColor(UIStyle::qualityColor(hero->quality));
    auto type = card->findChild<pf::Image>(TYPE_NAME);
    // Made once for a card; later fills find it by name and just change the picture.
    if (!type) {
        type = card->add<pf::Image>();
        type->setName(TYPE_NAME);
    }
    type->setPicture(Context::getHeroTypePath(row ? row->style : 0));
    const pf::Rect named = name->boundingBox();
    // Puts the icon 4 left of the text, taking the text as centred in its label. With a label from
    // x 100, 200 wide, a text 80 wide starts at 160, and an icon 30 wide has its middle at 160 -
    // 15 - 4 = 141. Text and picture must be set before this, as both widths enter here.
    type->setPosition({named.x + named.width / 2 - name->textSize().width / 2 - type->size().width / 2 - 4,
                       named.y + named.height / 2});

    card->child<pf::Label>("level")->setText(Hero::levelAgainstCap(*hero));
    card->child<pf::Label>("contract")->setText(contractLine(*hero));
    card->child<pf::Label>("fight")->setText(std::to_string(hero->estimate));

    // With nothing selected, the first hero becomes the selection when card 1 is filled.
    // _selectedIndex stays 0 until the selected hero's card has been filled.
    if (!_selectedId && index == 1) _selectedId = hero->id;
    const bool selected = _selectedId == hero->id;
    if (selected) _selectedIndex = index;
    card->child<pf::Widget>(SELECT_NAME)->setVisible(selected);

    card->setTouchEnabled(true);
    card->setOnTap([this, id = hero->id] {
        prompts().playSound(CLICK_SOUND);
        // Stored before the event goes out, because the popup's handler refreshes the cards and
        // they read it.
        _selectedId = id;
        fw::sendStateEvent(HERO_INFO_EVENT.SELECT_CONTRACT_HERO_LIST_ITEM, id);
    });
}

ListDelegate HeroSingleItemList::delegate(std::function<void()> onFirstCard) {
    // Shared, so that copies of the operation below use one function; it is emptied just before it
    // runs and so runs once in all.
    auto first = std::make_shared<std::function<void()>>(std::move(onFirstCard));
    const auto self = shared_from_this();
    return {
        .getDefaultItem = [self] { return self->getWidget(); },
        .getItemNumber = [self] { return self->getDataNumber(); },
        .initializeItem = [self](pf::Widget& item, int) { self->initializeWidget(item); },
        .setDataToItem =
            [self, first](pf::Widget& item, int index) {
                if (*first) std::exchange(*first, {})();
                self->setDataToItem(item, index);
            },
    };
}

// The popup.

HeroSingleListView::HeroSingleListView(HeroPickerArgs args)
    : View(std::string(HERO_SINGLE_LIST_VIEW.name)), _args(std::move(args)) {}

void HeroSingleListView::initialize() {
    initComponents();
    initHeroList();
    initializeTouchEvent();
    registerEventHandler();
}

void HeroSingleListView::initComponents() {
    loadLayout(_uiFilePath);
    child<pf::Label>("frame/lab_title")->setText(_args.title);
}

void HeroSingleListView::initHeroList() {
    // The two buttons are offered only when the caller asked for them and there is no hero to
    // pick.
    const bool material = _args.material && _args.heroes.empty();
    child("frame/matrail")->setVisible(material);
    child<pf::Widget>("frame/matrail/heroBtn")->setTouchEnabled(material);
    child<pf::Widget>("frame/matrail/hotelBtn")->setTouchEnabled(material);
    // No card will be filled to lift the layer, so it is lifted here.
    if (_args.heroes.empty()) return liftFreezing();

    _delegate = std::make_shared<HeroSingleItemList>(_args.heroes);
    const auto holder = child("frame/list");
    _list = holder->add<CircleListView>(_delegate->delegate(liftFreezing), HeroSingleItemList::LIST_SIZE,
                                        pf::ScrollDirection::Horizontal);
}

void HeroSingleListView::initializeTouchEvent() {
    onTap("frame/matrail/heroBtn", [this] {
        fw::sendStateEvent(HEROS_EVENT.CLOSE_MAIN_PANEL);
        HERO_LIST_VIEW.open({.race = 0});
        closeView();
    });
    onTap("frame/matrail/hotelBtn", [this] {
        GlobalViewCtl::openViewByNameInCondition("Armory.HeroCall");
        closeView();
    });
    // A touch that neither the list nor a button takes closes the popup without a pick.
    onTap("frame", &HeroSingleListView::closeView);
}

void HeroSingleListView::registerEventHandler() {
    addEventHandler(HERO_INFO_EVENT.SELECT_CONTRACT_HERO_LIST_ITEM, &HeroSingleListView::onSelectHeroListItem);
}

void HeroSingleListView::onSelectHeroListItem(Id64 heroId) {
    // Only the first pick counts, so the callback runs at most once.
    if (_called) return;
    _called = true;
    // Moves the selection frame to the picked card; there is no list when the popup opened without
    // heroes.
    if (_list) _list->refresh();
    if (_args.callback) _args.callback(heroId);
    closeView();
}

}  // namespace gm::Common
