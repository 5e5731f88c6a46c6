/*
 * Shows what the next inspire of each kind costs and adds, and starts one on a tap. The first
 * inspire of a kind goes through the award popup, which sends the request itself; later ones are
 * confirmed and sent from here. Either way the currency is checked first, against the prices that
 * updateInfo stored in `_prices`. That method therefore has to run before a tap can be handled,
 * which initialize sees to.
 */
#include "screens/activity/world_boss_inspire_view.h"

#include <fmt/core.h>

#include "model/activity/activity_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/text_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/activity/world_boss_texts.h"
#include "tables/t_world_boss_award_table.h"
#include "ui/icons/award_preview.h"

namespace gm::Activity {
namespace {

constexpr int GOLD = 1;
constexpr int CHEST_AWARD = 6;
// Indexed by kind - 1, so the order must follow INSPIRETYPE. An entry has room for nine characters
// and the terminator.
constexpr char KIND_PANELS[3][10] = {"ImageTong", "ImageYin", "ImageJin"};

WorldBossVo& boss() {
    return fw::getDataProxy<ActivityDataProxy>().worldBossVO;
}

// Kinds other than TONG and YIN fall through to the gold count.
int madeOfKind(int kind) {
    return kind == INSPIRETYPE::TONG  ? boss().copperInspire
           : kind == INSPIRETYPE::YIN ? boss().silverInspire
                                      : boss().goldInspire;
}

// Kind 2 gives "bg/ImageYin". There is no range check, so callers must pass 1 to 3.
std::string panelOf(int kind) {
    return std::string("bg/") + KIND_PANELS[kind - 1];
}

}  // namespace

WorldBossInspireView::WorldBossInspireView() : View(std::string(WORLD_BOSS_INSPIRE_VIEW.name)) {}

void WorldBossInspireView::initialize() {
    loadLayout("ui/new_world_boss_inspire_view.json");
    // A tap that no control takes closes the popup, on its panel as well as beside it.
    onTap("bg/closeBtn", &WorldBossInspireView::closeView);
    onTap("dim", &WorldBossInspireView::closeView);
    onTap("bg", &WorldBossInspireView::closeView);
    for (int kind = 1; kind <= 3; ++kind) {
        onTap(panelOf(kind) + "/ImageGu", [this, kind] { inspire(kind); });
        onTap(panelOf(kind) + "/imageBox", [this, kind] { showBox(kind); });
    }
    updateInfo();
}

void WorldBossInspireView::updateInfo() {
    child<pf::Label>("bg/leftTime")->setText(std::to_string(boss().inspireLeftTime()));
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string panel = panelOf(kind);
        const auto& box = inspireBox(kind);
        // An open box marks a kind that has been used. It is the same count by which inspire()
        // chooses between the popup and the question.
        child<pf::Button>(panel + "/imageBox")->setPicture(madeOfKind(kind) > 0 ? box.open : box.closed);
        // The count made so far selects the price of the next inspire. A kind without a price
        // falls back to the defaults: gold, cost 0 and "+0%".
        const auto price = inspirePrice(boss().bossId, kind, madeOfKind(kind)).value_or(InspirePrice{});
        // Stored so that inspire() checks and quotes the same price that the panel displays.
        _prices[static_cast<size_t>(kind - 1)] = price;
        child<pf::Label>(panel + "/LabelAddValue")->setText(bonusText(price.bonus));
        child<pf::Label>(panel + "/costBg/value")->setText(std::to_string(price.cost));
        child(panel + "/costBg/gold")->setVisible(price.costType == GOLD);
        child(panel + "/costBg/crystal")->setVisible(price.costType != GOLD);
    }
}

void WorldBossInspireView::inspire(int kind) {
    const InspirePrice price = _prices[static_cast<size_t>(kind - 1)];
    const std::string currency = bossText(price.costType == GOLD ? BOSS_LINE::GOLD : BOSS_LINE::CRYSTALS);
    if (price.costType == GOLD) {
        // When useGold returns false the inspire ends with no message from this method; the
        // crystal branch makes its own toast.
        if (!Util::useGold(price.cost, true)) return;
    } else if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < price.cost) {
        return prompts().toast(formatText(bossText(BOSS_LINE::CURRENCY_SHORT), {currency}));
    }
    // No question is asked for the first inspire of a kind: the request goes out only when a box
    // is picked in the popup, so leaving the popup without a pick sends nothing.
    if (madeOfKind(kind) == 0) {
        WORLD_BOSS_INSPIRE_AWARD_VIEW.open({kind});
        return closeView();
    }
    const std::string question = formatText(bossText(BOSS_LINE::INSPIRE_QUESTION), {price.cost, currency});
    prompts().confirm({.text = question,
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle([this, kind](const Answer& answer) {
                           // Any answer but button 1 sends nothing and leaves this panel open.
                           if (answer.button != 1) return;
                           sendInspire(kind);
                           closeView();
                       })});
}

void WorldBossInspireView::showBox(int kind) {
    for (const auto* row : tables::where(&tables::WorldBossAward::id, boss().bossId)) {
        // The table keeps the kind as text, so kind 2 is compared as "2". The first matching row
        // is shown; if none matches, the tap does nothing.
        if (row->award_type != CHEST_AWARD || row->para != std::to_string(kind)) continue;
        std::vector<HeroRoad::SuperAwardPreview::Award> awards;
        // A row without items gives an empty list, so the preview is still opened, with no awards
        // in it.
        for (const auto& range : row->award_item.value_or(std::vector<tables::ItemRange>{})) {
            // The count is given as a range: least 3 and most 5 read "3~5".
            awards.push_back({.templateId = range.item_id, .countText = fmt::format("{}~{}", range.least, range.most)});
        }
        HeroRoad::SuperAwardPreview::show(bossText(BOSS_LINE::CHEST_MAY_HOLD), awards,
                                          *child(panelOf(kind) + "/imageBox"));
        return;
    }
}

}  // namespace gm::Activity
