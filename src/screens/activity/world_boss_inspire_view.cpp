#include "screens/activity/world_boss_inspire_view.h"

#include <fmt/core.h>

#include "model/activity/activity_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/text_format.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p22.pb.h"
#include "screens/activity/world_boss_texts.h"
#include "tables/t_world_boss_award_table.h"
#include "tables/t_world_boss_table.h"
#include "ui/icons/award_preview.h"
#include "ui/icons/item_icon.h"

namespace gm::Activity {
namespace {

constexpr int GOLD = 1;
constexpr int CHEST_AWARD = 6;
constexpr int SHOWN_AWARDS = 3;
constexpr double AWARD_PITCH = 128;
constexpr double AWARD_SHIFT = 28;
constexpr char KIND_PANELS[3][10] = {"ImageTong", "ImageYin", "ImageJin"};

struct BoxPictures {
    const char* closed;
    const char* open;
};
constexpr BoxPictures BOXES[3] = {{"156_144_tongbaoxiang.png", "181_183_tongbaoxiangkai.png"},
                                  {"156_144_yinbaoxiang.png", "181_183_yinbaoxiangkai.png"},
                                  {"heroroad_baoxiang2.png", "heroroad_baoxiang3.png"}};

WorldBossVo& boss() {
    return fw::getDataProxy<ActivityDataProxy>().worldBossVO;
}

int madeOfKind(int kind) {
    return kind == INSPIRETYPE::TONG  ? boss().copperInspire
           : kind == INSPIRETYPE::YIN ? boss().silverInspire
                                      : boss().goldInspire;
}

std::string panelOf(int kind) {
    return std::string("bg/") + KIND_PANELS[kind - 1];
}

void sendInspire(int kind) {
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE, {.bossId = boss().bossId, .inspireType = kind});
}

}  // namespace

std::optional<InspirePrice> inspirePrice(int bossId, int kind, int madeSoFar) {
    const auto* row = tables::find(&tables::WorldBoss::id, bossId);
    if (!row || kind < 1 || kind > static_cast<int>(row->encourage_info.size())) return std::nullopt;
    const auto& entry = row->encourage_info[static_cast<size_t>(kind - 1)];
    // The count made so far comes from the server: the price of the next may not fit an int.
    const std::int64_t next = std::int64_t{madeSoFar} + 1;
    return InspirePrice{entry.currency, entry.unit_price * next, entry.bonus};
}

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
        const auto& box = BOXES[kind - 1];
        child<pf::Button>(panel + "/imageBox")->setPicture(madeOfKind(kind) > 0 ? box.open : box.closed);
        const auto price = inspirePrice(boss().bossId, kind, madeOfKind(kind)).value_or(InspirePrice{});
        _prices[static_cast<size_t>(kind - 1)] = price;
        child<pf::Label>(panel + "/LabelAddValue")->setText(bonusText(price.bonus));
        child<pf::Label>(panel + "/costBg/value")->setText(std::to_string(price.cost));
        child(panel + "/costBg/gold")->setVisible(price.costType == GOLD);
        child(panel + "/costBg/crystal")->setVisible(price.costType != GOLD);
    }
}

void WorldBossInspireView::inspire(int kind) {
    const InspirePrice price = _prices[static_cast<size_t>(kind - 1)];
    const std::string currency = bossText(price.costType == GOLD ? 13 : 14);
    if (price.costType == GOLD) {
        if (!Util::useGold(price.cost, true)) return;
    } else if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < price.cost) {
        return prompts().toast(formatText(bossText(15), {currency}));
    }
    if (madeOfKind(kind) == 0) {
        WORLD_BOSS_INSPIRE_AWARD_VIEW.open({kind});
        return closeView();
    }
    const std::string question = formatText(bossText(31), {price.cost, currency});
    prompts().confirm({.text = question, .onClose = makeHandle([this, kind](const Answer& answer) {
                                             if (answer.button != 1) return;
                                             sendInspire(kind);
                                             closeView();
                                         })});
}

void WorldBossInspireView::showBox(int kind) {
    for (const auto* row : tables::where(&tables::WorldBossAward::id, boss().bossId)) {
        if (row->award_type != CHEST_AWARD || row->para != std::to_string(kind)) continue;
        std::vector<HeroRoad::SuperAwardPreview::Award> awards;
        for (const auto& range : row->award_item.value_or(std::vector<tables::ItemRange>{})) {
            awards.push_back({.templateId = range.item_id, .countText = fmt::format("{}~{}", range.least, range.most)});
        }
        HeroRoad::SuperAwardPreview::show(bossText(12), awards, *child(panelOf(kind) + "/imageBox"));
        return;
    }
}

WorldBossInspireAwardView::WorldBossInspireAwardView(const InspireAwardArgs& args)
    : View(std::string(WORLD_BOSS_INSPIRE_AWARD_VIEW.name)), _kind(std::clamp(args.kind, 1, 3)) {}

void WorldBossInspireAwardView::initialize() {
    setModal(true);
    loadLayout("ui/new_world_boss_inspire_award_view.json");
    onTap("bg/closeBtn", &WorldBossInspireAwardView::closeView);
    onTap("dim", &WorldBossInspireAwardView::closeView);
    onTap("bg", &WorldBossInspireAwardView::closeView);
    _firstBox = child("bg/baoxiangBtn1")->position();
    for (int box = 1; box <= 3; ++box) {
        const auto button = child<pf::Button>("bg/baoxiangBtn" + std::to_string(box));
        button->setPicture(BOXES[_kind - 1].closed);
        onTap(button, [this, box] { pick(box); });
    }
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT, &WorldBossInspireAwardView::onInspireResult);
}

// One pick only: a second tap would send a second, paid, inspire. The boxes still take the taps until the answer,
// so that a second tap does not reach the panel, which closes the popup.
void WorldBossInspireAwardView::pick(int box) {
    if (_picked) return;
    _picked = box;
    fw::getDataProxy<Pack::PackDataProxy>().tips().holdGets(true);
    _holdsGets = true;
    sendInspire(_kind);
}

void WorldBossInspireAwardView::onInspireResult(const std::optional<p22::sc_22006>& answer) {
    if (!_picked || !answer) return;
    for (int box = 1; box <= 3; ++box) {
        if (box != *_picked) child("bg/baoxiangBtn" + std::to_string(box))->setVisible(false);
    }
    const auto picked = child<pf::Button>("bg/baoxiangBtn" + std::to_string(*_picked));
    picked->setTouchEnabled(false);
    picked->runAction(pf::sequence(pf::moveTo(0.3, _firstBox),
                                   pf::call(makeHandle([this, answer = *answer] { showAwards(answer); }))));
}

void WorldBossInspireAwardView::showAwards(const p22::sc_22006& answer) {
    child<pf::Label>("bg/descTxt")->setText(bossText(19));
    const auto picked = child<pf::Button>("bg/baoxiangBtn" + std::to_string(*_picked));
    picked->setPicture(BOXES[_kind - 1].open);
    const auto bg = child("bg");
    for (int i = 1; i <= std::min(SHOWN_AWARDS, answer.awards_size()); ++i) {
        const auto& award = answer.awards(i - 1);
        auto icon = bg->add<Util::UIItemIcon>(true);
        icon->setName("award" + std::to_string(i));
        icon->setItemId(award.itemid());
        icon->setCount(award.count());
        icon->setHasTip(true);
        icon->setPosition(picked->position());
        icon->setScale(0);
        icon->runAction(pf::spawn(pf::scaleTo(0.5, 1),
                                  pf::moveTo(0.5, {AWARD_SHIFT + _firstBox.x + AWARD_PITCH * i, _firstBox.y}),
                                  pf::rotateBy(0.5, 360)));
    }
}

void WorldBossInspireAwardView::finalize() {
    if (_holdsGets) fw::getDataProxy<Pack::PackDataProxy>().tips().holdGets(false);
    if (_picked) fw::sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT, std::nullopt);
}

}  // namespace gm::Activity
