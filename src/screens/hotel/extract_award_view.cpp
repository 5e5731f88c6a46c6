/*
 * Plays back what a summon brought, one result at a time, and then offers another draw. The result
 * is flattened into one list of entries, the title animation plays, and its last step starts a
 * chain in which showItem reveals a slot and leads on to the next. An item continues the chain by
 * itself; a hero opens a popup, and the chain rests until CONTINUE_SHOW_ITEM brings the next slot
 * number. The guide is paused from initialize to finalize.
 */
#include "screens/hotel/extract_award_view.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/charge/pay_data_proxy.h"
#include "model/core/guide_pauses.h"
#include "model/core/util.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_events.h"
#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/armory/hero_call.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/models/effect.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

/// Items the batches leave out of their results.
constexpr int BATCH_HIDDEN_ITEM = 302009;
// A batch fills slots 2 to 13, twelve in all; a single draw uses slots 0 and 1.
constexpr int LAST_SLOT = 13;
constexpr double ICON_RISE = 60;

constexpr const char* SUMMON_COST_IMG[] = {"bangdingshuijing.png", "bangdingshuijing.png", "jiaoyijinbi.png"};

/// What a slot shows of one result.
struct Shown {
    std::shared_ptr<Util::UIItemIcon> icon;
    std::string name;
    pf::Color color;
};

// Icon and colour follow the quality in the result, while the name comes from the table. An
// unknown id is logged and gives nothing, and showItem then passes over the slot.
std::optional<Shown> heroShown(const ExtractAwardView::Entry& entry) {
    const auto* hero = tables::find(&tables::PartnerTemplate::id, entry.templateId);
    if (!hero) {
        pf::log("ExtractAwardView", fmt::format("a summon brought the unknown hero {}", entry.templateId));
        return std::nullopt;
    }
    auto icon = pf::make<Util::UIHeroIcon>(entry.templateId);
    icon->setQuality(entry.quality);
    return Shown{icon, hero->name, Common::UIStyle::qualityColor(entry.quality)};
}

// Unlike a hero, an item is coloured by its table's quality, since its entry carries just a fixed
// 1.
std::optional<Shown> itemShown(const ExtractAwardView::Entry& entry) {
    const auto* item = tables::find(&tables::ItemTemplate::template_id, entry.templateId);
    if (!item) {
        pf::log("ExtractAwardView", fmt::format("a summon brought the unknown item {}", entry.templateId));
        return std::nullopt;
    }
    auto icon = pf::make<Util::UIItemIcon>();
    icon->setItemId(entry.templateId);
    icon->setCount(*entry.count);
    icon->setHasTip(true);
    return Shown{icon, item->name, Common::UIStyle::qualityColor(item->quality)};
}

}  // namespace

ExtractAwardView::ExtractAwardView(SummonResult result)
    : View(std::string(EXTRACT_AWARD_VIEW.name)), _result(std::move(result)) {}

// The layout must be loaded before taps are bound to its nodes, and the slot range and entries
// must be ready before initAction starts the animation that ends in showItem.
void ExtractAwardView::initialize() {
    guidePauses().enableAll(false);
    initComponents();
    addEventHandler(HOTEL_EVENT.CONTINUE_SHOW_ITEM, &ExtractAwardView::continueShowNextItem);
    onTap("view/again_btn", &ExtractAwardView::drawAgain);
    onTap("view/close_btn", &ExtractAwardView::closeView);
    initData();
    initAction();
}

void ExtractAwardView::finalize() {
    _titleEffect.reset();
    sendStateEvent(HOTEL_EVENT.ADD_LUCK_POINT);
    guidePauses().enableAll(true);
}

void ExtractAwardView::initComponents() {
    loadLayout("ui/new_extract_award_view.json");
    setModal(true);  // the screen swallows every touch meant for what lies under it
    const auto title = child("view/Label_Title_Panel");
    // Kept before the title is moved to the middle: the title later flies to this height, and the
    // icons start from this point.
    _titlePosition = title->position();
    title->setPosition(child("view")->size().center());
    title->setScale(0);
    for (int slot = 0; slot <= LAST_SLOT; ++slot) child(fmt::format("view/item_{}", slot))->setVisible(false);
    for (const char* button : {"view/again_btn", "view/close_btn"}) {
        Util::setShown(child(button), false);
    }
    child("view/cost_panel")->setVisible(false);
}

void ExtractAwardView::initData() {
    const auto type = _result.summon.summonType;
    // Held to the three pictures: a type of 0 shows the first, 7 the last.
    const int typeIndex = std::clamp(static_cast<int>(type), 1, 3);
    child<pf::Image>("view/cost_panel/cost_img")->setPicture(SUMMON_COST_IMG[typeIndex - 1]);
    double price = _result.costValue;
    // Batches are priced with the altar's factor, single draws only while the constant allows it:
    // 100 at a factor of 0.9 becomes 90.
    if (type == SummonType::ST_BATCH || (type == SummonType::ST_ONCE && Armory::HeroCall::CHARGE_ONE_DISCOUNT)) {
        price *= fw::getDataProxy<PayDataProxy>().getAltarPayLimit(_result.summon.altarStar).factor;
    }
    child<pf::Label>("view/cost_panel/cost_count")->setText(fmt::format("{}", price));

    const bool single = type == SummonType::ST_ONCE;
    _firstSlot = single ? 0 : 2;
    _lastSlot = single ? 1 : LAST_SLOT;
    child<pf::Button>("view/again_btn")->setTitle(single ? "再抽1次" : "再抽12次");
    child<pf::Image>("view/Label_Title_Panel/image_title")
        ->setPicture(single ? "summon_zhaohuan.png" : "summon_zhaohuan1.png");

    const int slots = _lastSlot - _firstSlot + 1;
    for (const auto& item : _result.items) {
        if (!single && item.templateId == BATCH_HIDDEN_ITEM) continue;
        _itemsInfo.push_back({item.templateId, item.count, 1});
    }
    // Copies beyond the slots could never be shown: a peer's count sets no longer loop than that.
    for (const auto& hero : _result.partners) {
        // A count of 0 still gives one copy, and 50 in a batch gives 12.
        const int copies = std::clamp(hero.count, 1, slots);
        for (int copy = 0; copy < copies; ++copy) {
            // The copy goes in before an existing entry, so heroes are scattered among the items
            // but the last entry stays last, and the reveal, which reads from the end, begins with
            // it. An empty list takes the copy at its start.
            const int at = _itemsInfo.empty() ? 1 : fw::random(1, static_cast<int>(_itemsInfo.size()));
            _itemsInfo.insert(_itemsInfo.begin() + (at - 1), {hero.templateId, std::nullopt, hero.quality});
        }
    }
}

void ExtractAwardView::initAction() {
    const auto title = child("view/Label_Title_Panel");
    _titleEffect = Plugin::Effect::addTo(*title, "50011", title->size().center(), -1);
    _titleEffect->play(-1);
    const pf::Vec2 destination{child("view")->width() / 2, _titlePosition.y};
    // Grows for 0.5 s, holds its full size for 0.2 s, then moves and shrinks together for 0.4 s,
    // so the first slot's turn comes after 1.1 s.
    title->runAction(pf::sequence(pf::scaleTo(0.5, 1), pf::scaleTo(0.2, 1),
                                  pf::spawn(pf::moveTo(0.4, destination), pf::scaleTo(0.4, 0.75)),
                                  pf::call(makeHandle([this] { showItem(_firstSlot); }))));
}

// Entries are read from the back: in a batch, slot 2 wants entry 12 and slot 13 entry 1. With ten
// results, slots 2 and 3 are skipped and slot 4 shows the tenth.
void ExtractAwardView::showItem(int slot) {
    if (slot > _lastSlot) return showButtons();
    // A draw with fewer results than slots leaves the rest empty and goes on.
    const int number = _lastSlot + 1 - slot;
    if (number > std::ssize(_itemsInfo)) return showItem(slot + 1);
    const Entry entry = _itemsInfo[number - 1];
    const bool isHero = !entry.count;
    const std::optional<Shown> shown = isHero ? heroShown(entry) : itemShown(entry);
    if (!shown) return showItem(slot + 1);
    std::function<void()> next = [this, slot] { showItem(slot + 1); };
    // A hero does not call showItem itself; the popup is given the slot to go on with.
    if (isHero) next = [this, entry, slot] { showGetHeroView(entry, slot + 1); };

    const auto label = child<pf::Label>(fmt::format("view/item_{}", slot));
    label->setText(shown->name);
    label->setTextColor(shown->color);
    const auto view = child("view");
    const auto icon = shown->icon;
    view->addChild(icon);
    icon->setName(fmt::format("result_{}", slot));
    icon->setPosition(_titlePosition);
    icon->setScale(0);
    const pf::Vec2 target{label->x(), label->y() + ICON_RISE};
    const int quality = entry.quality;
    // Growth, flight and a full turn share the same 0.2 s. The name appears on landing, and only
    // then is the next step taken, so the icons fly one after another.
    icon->runAction(pf::sequence(pf::spawn(pf::scaleTo(0.2, 1), pf::moveTo(0.2, target), pf::rotateBy(0.2, 360)),
                                 pf::call(makeHandle([label, next, icon, isHero, quality] {
                                     label->setVisible(true);
                                     next();
                                     if (isHero) icon->playEffectByQuality(quality);
                                 }))));
}

// The buttons stay hidden until the chain has ended, so a new draw cannot be asked for between two
// reveals.
void ExtractAwardView::showButtons() {
    _finished = true;
    for (const char* button : {"view/again_btn", "view/close_btn"}) {
        Util::setShown(child(button), true);
    }
    child("view/cost_panel")->setVisible(true);
}

void ExtractAwardView::continueShowNextItem(int itemIndex) {
    showItem(itemIndex);
}

void ExtractAwardView::showGetHeroView(const Entry& hero, int nextItemIndex) {
    ACQUIRE_HERO_VIEW.open({hero.templateId, hero.quality, nextItemIndex});
}

/// Closing first resumes the guide and tells the tab of the luck; the answer opens the next screen.
void ExtractAwardView::drawAgain() {
    // Copied first, so that the request after closing does not read the view's members.
    const Summon again = _result.summon;
    closeView();
    fw::getDataProxy<HotelDataProxy>().net().send_17100(again);
}

ExtractAwardView::Targets ExtractAwardView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {child("view/close_btn")});
}

}  // namespace gm
