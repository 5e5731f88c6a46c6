/*
 * Lists the heroes that fragments can make, two to a row, with those nearest completion first, and
 * asks before it sends an order. Sorting, filling and ordering all depend on one choice,
 * `useAdvanceFrag`: whether advance fragments may stand in for missing hero fragments. A change of
 * that choice or of the player's fragments sorts the recipes again and refills the rows. Filling
 * stores the recipe and the computed counts in the slot, and a later tap works from these stored
 * values. The answer to an order comes back through `onResponseCompoundHero`.
 */
#include "screens/compound/hero_tab.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "model/compound/compound_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/hotel/hotel_routes.h"
#include "model/pack/pack_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/loading_bar.h"
#include "tables/t_partner_comb_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Compound {
namespace {

constexpr int ADVANCE_FRAGMENT_QUALITY = 4;
constexpr double PROGRESS_WIDTH = 220;
constexpr double PROGRESS_FONT = 20;

// These values are compared with the result in the answer, so their numbers must not shift.
enum HeroAnswer { MADE = 0, TOO_FEW = 1, NOT_MADE_SO = 2, SYSTEM_CLOSED = 3 };

// A fragment with no entry in the player's map counts as 0.
int heldFragments(const tables::PartnerComb& recipe) {
    const auto& fragments = Util::getCharacterVO().heroFragList;
    const auto found = fragments.find(recipe.com_fragment_id);
    return found == fragments.end() ? 0 : found->second;
}

// Limited both by the recipe and by what the player holds: a recipe that takes 10 gives 4 to a
// player with 4.
int usableAdvance(const tables::PartnerComb& recipe) {
    return std::min(recipe.adv_fragment_num, Util::getCharacterVO().advanceFrag());
}

void openFragmentDetail(int templateId, int quality, int amount) {
    Pack::ItemVO item{.templateId = templateId, .amount = amount, .quality = quality};
    ITEM_INFO_VIEW.open({.templateId = templateId, .item = item, .buttons = {PackConst::BTN_CLOSE}});
}

}  // namespace

HeroSlot::HeroSlot(pf::Widget& slot)
    : root(slot.shared<pf::Widget>()),
      bg(slot.child<pf::Widget>("ImageBg")),
      head(slot.child<pf::Widget>("ImageHead")),
      name(slot.child<pf::Label>("LabelName")),
      call(slot.child<pf::Label>("LabelCall")),
      advSoul(slot.child<pf::Label>("LabelAdvSoul")),
      commonBar(slot.child<pf::LoadingBar>("ImageBarBg/ProgressBarCommonSoul")),
      advBar(slot.child<pf::LoadingBar>("ImageBarBg/ProgressBarAdvSoul")),
      progressBox(slot.child<pf::Widget>("ImageBarBg/RichTextProgress")) {
    progressBox->removeAllChildren();
    // The text field is made once per slot, and filling only changes its text.
    progress = RichTextField::addTo(*progressBox, " ", PROGRESS_FONT);
    commonBar->setPercent(0);
    advBar->setVisible(false);
    call->setVisible(false);
    advSoul->setVisible(false);
}

HeroRow::HeroRow(pf::Widget& row)
    : slots{HeroSlot(*row.child<pf::Widget>("HeroItem1")), HeroSlot(*row.child<pf::Widget>("HeroItem2"))} {}

TabViewII::TabViewII(DataProxy& proxy) : _proxy(proxy) {
    _ui = pf::loadLayout("ui/new_compound_tab_view2.json");
    _useAdv = _ui->child<pf::CheckBox>("View/PanelAdvSoul/CheckBoxUseAdvSoul");
    _useAdv->setOnToggle(makeHandle([this] { refreshList(); }));
    _ui->child<pf::Widget>("View/PanelAdvSoul/ButtonAdvSoul")->setOnTap(makeHandle([] {
        openFragmentDetail(ADVANCE_FRAGMENT, ADVANCE_FRAGMENT_QUALITY, Util::getCharacterVO().advanceFrag());
    }));
    onCharacterInfoUpdate();
    // Must come before the list is made, since the list's count and fill callbacks read
    // `_recipes`.
    sortRecipes();
    _list = Common::RowList<HeroRow>::addTo(
        *_ui->child<pf::Widget>("View/Image_tabView2Bg"),
        {
            .layout = "ui/new_partner_compound_listitem.json",
            .count = [this] { return static_cast<int>((_recipes.size() + 1) / 2); },
            .fill =
                [this](HeroRow& row, int index) {
                    // Rows and recipes count from 1, so row 3 holds recipes 5 and 6. With 5
                    // recipes there are (5 + 1) / 2 = 3 rows, and number 6 falls past the end,
                    // which hides the second slot.
                    fillSlot(row.slots[0], 2 * index - 1);
                    fillSlot(row.slots[1], 2 * index);
                },
            .setUp =
                [this](HeroRow& row) {
                    // The handler keeps the slot's address and reads its recipe at the tap, so it
                    // stays right when the row is filled with other heroes. The row must therefore
                    // not move in memory.
                    for (HeroSlot& slot : row.slots)
                        slot.bg->setOnTap(makeHandle([this, &slot] { onSlotTouch(slot); }));
                },
        });
    holdBusyUntil([this] { return _list->isInited() || _recipes.empty(); });
}

bool TabViewII::advanceFragSystemOpen() const {
    return Util::isSystemOpened(ADVANCE_FRAGMENT_SYSTEM);
}

// A tick in the box counts only while the system is open.
bool TabViewII::useAdvanceFrag() const {
    return advanceFragSystemOpen() && _useAdv->isSelected();
}

void TabViewII::onCharacterInfoUpdate() {
    _ui->child<pf::Label>("View/PanelAdvSoul/LabelAdvSoulCount")
        ->setText(std::to_string(Util::getCharacterVO().advanceFrag()));
    const bool open = advanceFragSystemOpen();
    _ui->child<pf::Widget>("View/PanelAdvSoul")->setVisible(open);
    _ui->child<pf::Widget>("View/PanelAdvSoul/ButtonAdvSoul")->setTouchEnabled(open);
}

void TabViewII::onCharacterFragmentUpdate() {
    refreshList();
}

void TabViewII::sortRecipes() {
    _recipes.clear();
    for (const tables::PartnerComb* row : tables::all<tables::PartnerComb>()) _recipes.push_back(row);
    // Read once, so that one sort compares all recipes by the same choice.
    const bool withAdvance = useAdvanceFrag();
    const auto progress = [withAdvance](const tables::PartnerComb* recipe) {
        // With 12 held, 5 usable and 20 needed, progress is 0.6 without advance fragments and 0.85
        // with them. The cap at 1.0 makes complete recipes equal, so 30 of 20 doesn't beat 20 of
        // 20 and the stars decide. A recipe that needs nothing counts as complete.
        const int total = heldFragments(*recipe) + (withAdvance ? usableAdvance(*recipe) : 0);
        return recipe->com_fragment_num > 0 ? std::min(1.0, static_cast<double>(total) / recipe->com_fragment_num)
                                            : 1.0;
    };
    std::ranges::stable_sort(_recipes, [&](const tables::PartnerComb* a, const tables::PartnerComb* b) {
        const double pa = progress(a), pb = progress(b);
        if (pa != pb) return pa > pb;
        if (a->star != b->star) return a->star > b->star;
        // The id settles what progress and stars leave equal, which keeps the order steady between
        // refreshes.
        return a->partner_id > b->partner_id;
    });
}

void TabViewII::refreshList() {
    // Sorting moves recipes to other positions, so the rows must be filled again afterwards or
    // they would show the old order.
    sortRecipes();
    _list->refresh();
}

void TabViewII::fillSlot(HeroSlot& slot, int recipeNumber) {
    if (recipeNumber > static_cast<int>(_recipes.size())) {
        slot.root->setVisible(false);
        slot.bg->setTouchEnabled(false);
        // Without a recipe `onSlotTouch` does nothing. The slot may have held a hero before, so
        // this must be cleared.
        slot.recipe = nullptr;
        return;
    }
    const tables::PartnerComb& recipe = *_recipes[recipeNumber - 1];
    const bool withAdvance = useAdvanceFrag();
    const int need = recipe.com_fragment_num;
    slot.root->setVisible(true);
    slot.bg->setTouchEnabled(true);
    slot.recipe = &recipe;
    slot.held = heldFragments(recipe);
    slot.usable = usableAdvance(recipe);
    // `usable` is stored in either case but counts here only when the choice is on. With 12 held,
    // 5 usable and 15 needed, the hero can be made with it and not without it.
    slot.callable = withAdvance ? slot.held + slot.usable >= need : slot.held >= need;

    slot.head->removeAllChildren();
    const auto icon = slot.head->add<Util::UIHeroIcon>(recipe.partner_id);
    icon->setName("HeroHeadIcon");
    icon->setPosition(slot.head->size().center());
    icon->setQuality(recipe.quality);
    icon->setStar(recipe.star);
    icon->setGray(!slot.callable);

    const auto* hero = tables::find(&tables::PartnerTemplate::id, recipe.partner_id);
    slot.name->setText(hero ? hero->name : " ");
    slot.name->setTextColor(Util::colorWithQualityId(recipe.quality));
    slot.call->setVisible(slot.callable);
    // Capped at 100, and full when nothing is needed. For 12 held, 5 usable and 20 needed, the
    // common bar stands at 60 and the advance bar, which shows the sum, at 85.
    const auto percent = [need](int count) { return need > 0 ? std::min(100.0, 100.0 * count / need) : 100.0; };
    slot.commonBar->setPercent(percent(slot.held));
    slot.advSoul->setVisible(withAdvance);
    slot.advBar->setVisible(withAdvance);
    std::string text = fmt::format("{}/{}", slot.held, need);
    if (withAdvance) {
        slot.advSoul->setText(fmt::format("可使用{}个天赐残魂", recipe.adv_fragment_num));
        slot.advBar->setPercent(percent(slot.held + slot.usable));
        text = fmt::format("({}+#P{}#n)/{}", slot.held, slot.usable, need);
    }
    slot.progress->setText(text, PROGRESS_WIDTH, PROGRESS_FONT, LCColor::WHITE);
    const pf::Size box = slot.progressBox->size();
    // The used width is known once the text is set, so centring has to follow `setText`.
    slot.progress->setPosition((box.width - slot.progress->usedWidth()) / 2,
                               (box.height + slot.progress->getSize().height) / 2);
}

void TabViewII::onSlotTouch(const HeroSlot& slot) {
    if (!slot.recipe) return;
    const tables::PartnerComb& recipe = *slot.recipe;
    // A hero that can't be made yet opens the details of its fragment instead.
    if (!slot.callable) return openFragmentDetail(recipe.com_fragment_id, recipe.quality, slot.held);
    const int need = recipe.com_fragment_num;
    const std::string question =
        slot.held >= need
            ? fmt::format("将消耗{}个固定英雄残魂，确定要合成英雄？", need)
            : fmt::format("将消耗{}个固定英雄残魂，{}个天赐残魂，确定要合成英雄？", slot.held, need - slot.held);
    // The choice, the id and the quality are copied when the question opens, because the slot may
    // be refilled with another hero before the player answers.
    const bool withAdvance = useAdvanceFrag();
    prompts().ask(question, makeHandle([this, id = recipe.partner_id, quality = recipe.quality, withAdvance] {
                      _proxy.command().send17021(id, quality, withAdvance);
                  }));
}

void TabViewII::onResponseCompoundHero(const CompoundedHero& answer) {
    switch (answer.result) {
        case MADE:
            refreshList();
            ACQUIRE_HERO_VIEW.open(
                {.templateId = answer.templateId, .quality = answer.quality > 0 ? answer.quality : 1});
            break;
        case TOO_FEW: prompts().toast("材料不足"); break;
        case NOT_MADE_SO: prompts().toast("不可合成该英雄"); break;
        case SYSTEM_CLOSED: prompts().toast("系统未开启"); break;
        // Other results change nothing on the screen.
        default: break;
    }
}

void TabViewII::finalize() {
    _list->finalize();
    Tab::finalize();
}

}  // namespace gm::Compound
