/*
 * Fills a list of VIP levels with their gifts and, apart from it, a header that shows the way to
 * the next level. The list asks fillCell for a position, and fillCell reads the gifts and their
 * states from the proxies. A tap on a gift's button only sends a request; the row changes when
 * hasGetVipGiftList does, which refreshes the list. The header is drawn on opening and again on
 * UPDATE_VIP_INFO.
 */
#include "screens/gift/vip_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/spending.h"
#include "model/core/util.h"
#include "model/gift/gift_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/vip/vip_data_proxy.h"
#include "model/vip/vip_events.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "screens/vip/vip_view.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_vip_gift_table.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/award_preview.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::Gift {
namespace {

constexpr int SUB_ITEMS = 4;
constexpr int FEWEST_CELLS_BELOW = 8;  ///< from this VIP level on, every level has a cell
constexpr int CELLS_BELOW = 9;

Vip::VipDataProxy& vip() {
    return fw::getDataProxy<Vip::VipDataProxy>();
}

// A pack without a drop id is a table error and throws; an id without a drop row still opens the
// preview, with no awards in it. Only the certain drops are listed.
void showContents(const tables::VipGift& gift, const pf::Node& anchor) {
    const auto dropId = Pack::CheckItem::checkGiftDrop(gift.item_id);
    if (!dropId) throw fw::Error(fmt::format("vip礼包,name = {}，dropId为空！", gift.item_name));
    const auto* drop = tables::find(&tables::DropTemplate::id, *dropId);
    std::vector<HeroRoad::SuperAwardPreview::Award> awards;
    if (drop) {
        for (const auto& entry : drop->certain_drop) awards.push_back({entry.template_id, entry.count});
    }
    HeroRoad::SuperAwardPreview::show(gift.item_name, awards, anchor);
}

}  // namespace

struct VipGiftCell {
    struct SubItem {
        pf::WidgetPtr root;
        std::shared_ptr<pf::Label> desc;
        pf::WidgetPtr buy;
        pf::WidgetPtr hit;                  ///< over the gift's picture
        pf::WidgetPtr free;                 ///< the free gift's only
        pf::WidgetPtr taken;                ///< its taken or bought mark
        std::vector<pf::WidgetPtr> prices;  ///< what shows with the price
        std::shared_ptr<pf::Label> curPrice;
        std::shared_ptr<pf::Label> oriPrice;
        std::shared_ptr<Util::UIItemIcon> icon;
    };

    explicit VipGiftCell(pf::Widget& cell) : title(cell.child<pf::Label>("vipname")) {
        for (int k = 1; k <= SUB_ITEMS; ++k) {
            const auto root = cell.child<pf::Widget>(fmt::format("subitem{}", k));
            SubItem sub{root, root->child<pf::Label>("giftDesc"), root->child<pf::Widget>("ButtonBuy"),
                        root->child<pf::Widget>("giftHit")};
            // Slot 1 is the free gift: its price labels stay null and `prices` empty. In slots 2
            // to 4 `free` is null instead. fillCell tells the two kinds apart by these nulls.
            if (k == 1) {
                sub.free = root->child<pf::Widget>("ButtonFree");
                sub.taken = root->child<pf::Widget>("hasGetLbl");
            } else {
                sub.taken = root->child<pf::Widget>("hasBuyLbl");
                sub.curPrice = root->child<pf::Label>("curPrice");
                sub.oriPrice = root->child<pf::Label>("oriPrice");
                sub.prices = {sub.curPrice, sub.oriPrice, root->child<pf::Widget>("Image_26"),
                              root->child<pf::Widget>("Image_26_0"), root->child<pf::Widget>("Image_29")};
            }
            subItemList.push_back(std::move(sub));
        }
    }

    std::shared_ptr<pf::Label> title;
    std::vector<SubItem> subItemList;
};

VipView::VipView(pf::WidgetPtr content, fw::View* host)
    : GiftPage(NAME), _content(std::move(content)), _host(host), _gifts(fw::getDataProxy<GiftDataProxy>()) {}

void VipView::initialize() {
    Common::FreezingView::openViewShowFreezing();
    widgetFromJsonFile("ui/new_vip_gift.json");
    _content->addChild(getLayer());
    const int level = vip().getLevel();
    // Set before the list whose count reads it: level 7 gives 9 cells, level 8 as many as there
    // are configured levels.
    _cells = level < FEWEST_CELLS_BELOW ? CELLS_BELOW : static_cast<int>(_gifts.vipGiftCfgList().size());
    _list = Common::RowList<VipGiftCell>::addTo(
        *child("list"), {.layout = "ui/new_vip_gift_item.json",
                         .count = [this] { return _cells; },
                         .fill = [this](VipGiftCell& cell, int position) { fillCell(cell, position); }});
    // Positions count from 1 and levels from 0, so a gift of VIP 3 is at position 4. Without such
    // a gift the list is not moved.
    if (const tables::VipGift* first = _gifts.vipEnableGift()) _list->jumpToItemByIndex(first->vip_lv + 1);
    updateVipDisplay();
    onTap("ButtonCharge", [this] { Util::addCharge(_host); });
    addEventHandler(VipConst::STATE_EVENT.UPDATE_VIP_INFO, &VipView::updateVipDisplay);
    bind(
        vip().hasGetVipGiftList, [this](const auto&) { _list->refresh(); }, fw::CallNow::No);
}

void VipView::finalize() {
    if (_list) _list->finalize();
}

void VipView::updateVipDisplay() {
    const int level = vip().getLevel();
    const int total = vip().getTotalCharge();
    child<pf::Image>("vipPic")->setPicture(Vip::VipView::levelNumber(level));
    const auto hint = child<pf::Label>("chargeLbl");
    const auto crystal = child("Image");
    const auto desc = child<pf::Label>("desc");
    const auto bar = child<pf::LoadingBar>("progress/bar");
    const auto text = child<pf::Label>("progress/txt");
    // Empty at the top level, or when getLevelCharge gives none; then the hint, crystal and words
    // are hidden and the bar is full.
    const std::optional<int> next = level >= vip().getMaxLevel() ? std::nullopt : vip().getLevelCharge(level + 1);
    for (const auto& part : std::initializer_list<pf::NodePtr>{hint, crystal, desc}) part->setVisible(next.has_value());
    if (!next) {
        text->setText(std::to_string(total));
        return bar->setPercent(100);
    }
    // Old players need half, rounded down. With 1001 for the next level and 200 charged, the text
    // reads 200/500, the bar stands at 40 and the hint asks for 300.
    const int needed = Util::getCharacterVO().isOldPlayer ? *next / 2 : *next;
    text->setText(fmt::format("{}/{}", total, needed));
    // A need of 1 halves to 0, hence the test before dividing; 100.0 keeps the division in
    // floating point.
    bar->setPercent(needed > 0 ? std::min(100.0, 100.0 * total / needed) : 100);
    // In 64 bits, and never below nothing: the total is the server's, the threshold the table's.
    hint->setText(fmt::format("再充值{}", std::max<std::int64_t>(0, std::int64_t{needed} - total)));
    desc->setText(fmt::format("即可成为VIP{}", level + 1));
    // One line: the crystal 3 after the hint, the level's words 4 inside the crystal's right edge.
    const double hintRight = hint->position().x + hint->textSize().width * (1 - hint->anchor().x);
    // Placed after the texts are set, as their widths decide it. With the hint's text ending at
    // 140 and a crystal 20 wide anchored at its middle, the crystal goes to 153, its right edge is
    // 163 and the words start at 159.
    crystal->setPosition({hintRight + 3 + crystal->size().width * crystal->anchor().x, crystal->position().y});
    const double crystalRight = crystal->position().x + crystal->size().width * (1 - crystal->anchor().x);
    desc->setPosition({crystalRight - 4 + desc->textSize().width * desc->anchor().x, desc->position().y});
}

void VipView::fillCell(VipGiftCell& cell, int position) {
    const int level = position - 1;
    cell.title->setText(fmt::format("VIP{}礼包", level));
    const auto levels = _gifts.vipGiftCfgList();
    // A level past the end of the configured ones gets no rows, and all its slots are hidden.
    const auto* rows = level < std::ssize(levels) ? &levels[static_cast<std::size_t>(level)] : nullptr;
    for (int k = 1; k <= SUB_ITEMS; ++k) {
        VipGiftCell::SubItem& sub = cell.subItemList[static_cast<std::size_t>(k - 1)];
        // The cell may have been filled before: its old icon goes first, even when the slot then
        // stays empty, or icons would pile up.
        if (sub.icon) sub.icon->removeFromParent();
        sub.icon = nullptr;
        const tables::VipGift* gift =
            rows && k <= std::ssize(*rows) ? (*rows)[static_cast<std::size_t>(k - 1)] : nullptr;
        sub.root->setVisible(gift != nullptr);
        if (!gift) continue;
        sub.desc->setText(gift->item_name);
        if (sub.curPrice) {
            sub.curPrice->setText(fmt::format("现价：{}", gift->price));
            sub.oriPrice->setText(fmt::format("原价：{}", gift->prime_price));
        }
        // Its picture shows the pack's contents, in place of the item's tip.
        sub.icon = UiFactory::createItemCellWithCountAndLvl(gift->item_id, 0, 1, true, false);
        sub.icon->setName("giftIcon");
        sub.icon->setPosition(sub.hit->position());  // under the hit area that shows its contents
        sub.root->addChild(sub.icon);
        // The handler holds the icon by raw pointer, so the two must change together: a refill
        // with a gift replaces both, and one without hides the slot that contains them.
        sub.hit->setOnTap([gift, icon = sub.icon.get()] { showContents(*gift, *icon); });

        const bool canGet = vip().getVipGiftState(gift->id) == Vip::VIP_GIFT_STATE::CAN_GET;
        const auto take = [id = gift->id] { fw::getDataProxy<GiftDataProxy>().net().send12006(id); };
        sub.taken->setVisible(!canGet);
        for (const auto& part : sub.prices) part->setVisible(canGet);
        const pf::WidgetPtr& button = sub.free ? sub.free : sub.buy;
        Util::setShown(button, canGet);
        button->setOnTap(take);
        // Slot 1 has a buy button in its layout as well, which the free one replaces.
        if (sub.free) sub.buy->setVisible(false);
    }
}

}  // namespace gm::Gift
