/*
 * Lists the contracts of the shown hero or the protagonist and lets a tap act on each by its
 * state. contractRowFor works out that state from the table and the heroes, setItemView paints it,
 * and setItemEvent ties the tap to act, which opens a popup or tells what a lock needs. Answers to
 * signing and cancelling come back here and rebuild the list. The proxy's newContractHeroId marks
 * a fresh signing: the redraw reads it to animate the seal, so it is cleared only afterwards.
 */
#include "screens/hero/contract_view.h"

#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "platform/actions/actions.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p17.pb.h"
#include "tables/t_partner_contract_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/motion/text_effect.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr double TIP_FADE_SECONDS = 1;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

void paint(pf::Widget& item, std::string_view name, int fontColor) {
    item.child<pf::Label>(name)->setTextColor(Util::colorWithId(fontColor));
}

// A code outside 1 to 8 gives null, and signRespond then shows no toast.
const char* signRefusal(int code) {
    switch (code) {
        case 1: return "选中的英雄ID不存在";
        case 2: return "没有指定的契约配置";
        case 3: return "被签约的英雄不能签约其他英雄";
        case 4: return "已签约了同类型英雄";
        case 5: return "选中的英雄未满足签约条件，请前往提升";
        case 6: return "选中的英雄正在出战状态";
        case 7: return "选中的英雄已经签约了其他英雄";
        case 8: return "选中的英雄星级或品质不满足条件";
        default: return nullptr;
    }
}

}  // namespace

// Settles the state in order: a signed contract first, then the owner's open conditions, then the
// hero that could be signed. An earlier outcome ends the search, so a locked row carries no hero
// even if a fitting one exists.
ContractRow contractRowFor(int ownerIndex, const tables::PartnerContract& contract) {
    ContractRow row{.contract = &contract};
    if (const HeroPtr bound = heroes().isContractActivate(ownerIndex, contract.target_id)) {
        row = {.contract = &contract,
               .state = CONSTRACTSTATE::ISCONSTRACT,
               .templateId = bound->templateId,
               .quality = bound->quality,
               .star = bound->star,
               .hero = bound};
        return row;
    }
    // An unsigned row shows the target with the quality and star asked for, not those of a hero
    // the player has.
    row.templateId = contract.target_id;
    row.quality = contract.target_quality;
    row.star = contract.target_star;
    const auto owner = heroes().getFighterByIndex(ownerIndex);
    if (!owner) return row;

    // A later failing condition names the lock; a star above the one asked waives a quality asked after it.
    bool starExceeded = false;
    for (const auto& [kind, value] : contract.open_condition) {
        const auto lock = [&](OPENCONDITION lockKind) {
            row.state = CONSTRACTSTATE::LOCK;
            row.lockKind = lockKind;
            row.lockValue = value;
        };
        // With conditions star 3 and then quality 4, an owner of star 4 and quality 2 is not
        // locked, but one of star 3 and quality 2 is. If the table lists the quality first, it
        // locks before the star is seen, and nothing lifts a lock again.
        if (kind == static_cast<int>(OPENCONDITION::STAR) && owner->star() > value) starExceeded = true;
        if (kind == static_cast<int>(OPENCONDITION::STAR) && owner->star() < value) lock(OPENCONDITION::STAR);
        if (kind == static_cast<int>(OPENCONDITION::QUALITY) && !starExceeded && owner->quality() < value) {
            lock(OPENCONDITION::QUALITY);
        }
        if (kind == static_cast<int>(OPENCONDITION::LEVEL) && owner->level() < value) lock(OPENCONDITION::LEVEL);
    }
    if (row.state == CONSTRACTSTATE::LOCK) return row;

    // The protagonist signs under a fixed owner id instead of the id of a fighter.
    const Id64 ownerId = ownerIndex == PLAYER_INDEX ? PLAYER_AS_CONTRACT_OWNER : owner->id();
    row.hero = heroes().getHeroContractByTemplate(contract.target_id, ownerId);
    if (!row.hero) {
        row.state = CONSTRACTSTATE::NOHERO;
    } else if (row.hero->star > contract.target_star) {
        row.state = CONSTRACTSTATE::CANSIGNIN;
    } else if (row.hero->star < contract.target_star || row.hero->quality < contract.target_quality) {
        row.state = CONSTRACTSTATE::NEEDUPGRADE;
    }
    return row;
}

// Star 5 gives "英雄达到5星开启". A quality is put in by name, and whatever is neither star nor quality
// gets the level wording.
std::string lockText(OPENCONDITION kind, int value) {
    switch (kind) {
        case OPENCONDITION::STAR: return "英雄达到" + std::to_string(value) + "星开启";
        case OPENCONDITION::QUALITY: return "英雄达到" + Context::getQualityName(value) + "开启";
        case OPENCONDITION::LEVEL: break;
    }
    return "英雄达到" + std::to_string(value) + "级开启";
}

namespace {

/// The contract's name and effect in brown, with no tip, lock or add sign.
void resetItem(pf::Widget& item, const tables::PartnerContract& contract) {
    item.child<pf::Label>("LabelName")->setText(contract.effect_name);
    item.child<pf::Label>("LabelDetail")->setText(contract.effect_detail);
    paint(item, "LabelName", FONT_COLOR::MID_BROWN);
    paint(item, "LabelDetail", FONT_COLOR::MID_BROWN);
    const auto tip = item.child<pf::Label>("LabelTip");
    tip->setText("");
    // The blink is stopped before the opacity is restored, or a running fade would change it
    // again.
    tip->stopAllActions();
    tip->setOpacity(255);
    item.child("ImageLock")->setVisible(false);
    const auto add = item.child<pf::Widget>("ImageAdd");
    Util::setShown(add, false);
}

/// A contract not signed: what it waits for, or the add sign where it can be signed.
void showUnsigned(pf::Widget& item, const ContractRow& row) {
    const auto tip = item.child<pf::Label>("LabelTip");
    const auto add = item.child<pf::Widget>("ImageAdd");
    // Starts from the plain item that resetItem leaves, so each case sets only what differs from
    // it.
    switch (row.state) {
        case CONSTRACTSTATE::LOCK:
            item.child<pf::Label>("LabelName")->setText(lockText(row.lockKind, row.lockValue));
            paint(item, "LabelName", FONT_COLOR::RED);
            item.child<pf::Label>("LabelDetail")->setText("");
            item.child("ImageLock")->setVisible(true);
            return;
        case CONSTRACTSTATE::NOHERO:
            tip->setText("无英雄");
            tip->setTextColor(Util::colorWithId(FONT_COLOR::MID_BROWN));
            return;
        case CONSTRACTSTATE::NEEDUPGRADE:
            tip->setText("需提升");
            tip->setTextColor(Util::colorWithId(FONT_COLOR::MID_BROWN));
            return;
        case CONSTRACTSTATE::CANSIGNIN:
            Util::setShown(add, true);
            tip->setText("可签约");
            tip->setTextColor(Util::colorWithId(FONT_COLOR::ORANGE));
            // The tip starts hidden so that the first fade in is seen; one blink takes 2 seconds,
            // 1 in and 1 out.
            tip->setOpacity(0);
            tip->runAction(
                pf::repeatForever(pf::sequence(pf::fadeIn(TIP_FADE_SECONDS), pf::fadeOut(TIP_FADE_SECONDS))));
            return;
        case CONSTRACTSTATE::ISCONSTRACT: return;
    }
}

}  // namespace

ContractView::ContractView(HeroTabArgs args) : HeroTabView(std::string(CONTRACT_VIEW.name), args) {}

void ContractView::initialize() {
    View::initialize();
    loadLayout("ui/new_hero_contract_view.json");
    // The item in the layout serves only as a pattern for the clones, so it stays hidden.
    child("frame/ContractItem")->setVisible(false);
    addEventHandler(HEROS_EVENT.HEROS_SIGN_CONTRACT_RESPOND, &ContractView::signRespond);
    addEventHandler(HEROS_EVENT.HEROS_CANCEL_CONTRACT_RESPOND, &ContractView::cancelRespond);
    updateInfo();
}

void ContractView::finalize() {
    // The field is emptied before finalize runs, so it no longer points to the effect while that
    // is being ended.
    if (_successEffect) std::exchange(_successEffect, {})->finalize();
    _colourTimers.clear();
}

// The protagonist has a fixed owner id; an index without a hero gives an empty id.
Id64 ContractView::ownerId() const {
    if (_index == PLAYER_INDEX) return PLAYER_AS_CONTRACT_OWNER;
    return heroes().getHeroIdByIndex(_index).value_or(Id64{});
}

void ContractView::updateInfo(std::optional<int> index) {
    // A call without an index keeps the owner shown last, which is how the answers redraw the
    // list.
    if (index) _index = *index;
    // The hero may have gone since the last draw, in which case the tab falls back to the
    // protagonist.
    if (_index != PLAYER_INDEX && !heroes().getHeroByIndex(_index)) _index = PLAYER_INDEX;
    // The pending timers recolour items of the old list, so they go before that list does.
    _colourTimers.clear();
    const auto list = child<pf::ListView>("frame/ListViewContract");
    list->removeAllItems();
    _rows.clear();

    // The protagonist's contracts stand in the table under owner 1. A hero without a template id
    // gets 0.
    const int ownerTemplate = _index == PLAYER_INDEX ? 1 : heroes().getHeroTemplateIdByIndex(_index).value_or(0);
    for (const auto* contract : tables::where(&tables::PartnerContract::id, ownerTemplate)) {
        _rows.push_back(contractRowFor(_index, *contract));
    }
    for (const ContractRow& row : _rows) {
        const auto item = child("frame/ContractItem")->cloneAs<pf::Widget>();
        item->setVisible(true);
        setItemView(*item, row);
        setItemEvent(*item, row);
        list->addItem(item);
    }
    list->layOutItems();
}

void ContractView::setItemView(pf::Widget& item, const ContractRow& row) {
    resetItem(item, *row.contract);
    const Id64 fresh = heroes().newContractHeroId;
    const auto head = Util::addCentred<Util::UIHeroIcon>(*item.child("ImageHeadBg"), row.templateId);
    head->setQuality(row.quality);
    head->setStar(row.star);
    // A zero id means that nothing was just signed. The state is tested first because only a
    // signed row is certain to have a hero here.
    const bool isFresh = row.state == CONSTRACTSTATE::ISCONSTRACT && !fresh.isZero() && row.hero->id == fresh;
    head->setGray(isFresh);

    const auto seal = item.child("ImageQi");
    if (row.state != CONSTRACTSTATE::ISCONSTRACT) {
        seal->setVisible(false);
        head->setGray(true);
        return showUnsigned(item, row);
    }
    seal->setVisible(true);
    if (isFresh) {
        seal->setScale(SEAL_SCALE);
        // The seal of a fresh signing shrinks or grows from SEAL_SCALE to its normal size; older
        // ones stand at once.
        seal->runAction(pf::scaleTo(SEAL_SECONDS, 1));
    }
    const auto shownItem = std::static_pointer_cast<pf::Widget>(item.shared_from_this());
    // Until the timer fires, the texts keep the brown from resetItem and a fresh head stays gray.
    // The callback holds shared pointers, so the item and head outlive the wait.
    _colourTimers.push_back(after(isFresh ? NEW_COLOUR_DELAY : COLOUR_DELAY, [shownItem, head] {
        head->setGray(false);
        paint(*shownItem, "LabelName", FONT_COLOR::ORANGE);
        paint(*shownItem, "LabelDetail", FONT_COLOR::WHITE);
    }));
}

void ContractView::setItemEvent(pf::Widget& item, const ContractRow& row) {
    const auto* contract = row.contract;
    const auto holder = item.child<pf::Widget>("ImageHeadBg");
    holder->setTouchEnabled(true);
    // The head opens the contract's detail in whatever state the row is.
    onTap(holder, [contract] { CONTRACT_DETAIL_VIEW.open({.contract = contract}); });
    // The row is copied into the handler, because updateInfo clears _rows and a reference would
    // dangle.
    const auto action = [this, row] { act(row); };
    if (row.state == CONSTRACTSTATE::LOCK) {
        // As a locked tab does, a locked row answers a touch anywhere on it with what opens it.
        item.child<pf::Widget>("labelClick")->setTouchEnabled(false);
        onTap(std::static_pointer_cast<pf::Widget>(item.shared_from_this()), action);
        return;
    }
    const auto click = item.child<pf::Widget>("labelClick");
    click->setTouchEnabled(true);
    onTap(click, action);
    onTap(item.child<pf::Widget>("ImageAdd"), action);
}

// Relies on contractRowFor for the hero: a row that needs raising or is signed always has one, so
// it is read without a test. The other states take what they need from the contract or the lock.
void ContractView::act(const ContractRow& row) const {
    const tables::PartnerContract& contract = *row.contract;
    const Id64 owner = ownerId();
    switch (row.state) {
        case CONSTRACTSTATE::NOHERO:
            GET_HERO_VIEW.open(
                {.templateId = contract.target_id, .quality = contract.target_quality, .star = contract.target_star});
            return;
        case CONSTRACTSTATE::NEEDUPGRADE:
            CONTRACT_GOTO_VIEW.open({.contract = &contract, .heroId = row.hero->id});
            return;
        case CONSTRACTSTATE::CANSIGNIN:
        case CONSTRACTSTATE::ISCONSTRACT:
            // A bound hero id puts the signing popup in replace mode; without one it offers a
            // first signing.
            HERO_CONTRACT_LIST_VIEW.open(
                {.targetId = contract.target_id,
                 .targetStar = contract.target_star,
                 .targetQuality = contract.target_quality,
                 .ownerId = owner,
                 .boundHeroId = row.state == CONSTRACTSTATE::ISCONSTRACT ? std::optional(row.hero->id) : std::nullopt});
            return;
        case CONSTRACTSTATE::LOCK: prompts().toast(lockText(row.lockKind, row.lockValue));
    }
}

// An answer can arrive after the owner has gone; the protagonist is always there.
bool ContractView::ownerStillThere() const {
    return _index == PLAYER_INDEX || heroes().getHeroByIndex(_index) != nullptr;
}

void ContractView::signRespond(const p17::sc_17025& answer) {
    if (answer.ret() == 0) {
        if (!ownerStillThere()) return;
        contractSuccessEff();
        // The redraw must come before the fresh id is cleared, since setItemView compares each
        // signed hero with it. Clearing it afterwards keeps later redraws from playing the seal
        // again.
        updateInfo();
        heroes().newContractHeroId = {};
    } else if (const char* refusal = signRefusal(answer.ret())) {
        prompts().toast(refusal);
    }
}

void ContractView::cancelRespond(const p17::sc_17024& answer) {
    if (answer.ret() != 0) return prompts().toast("解约失败！");
    prompts().toast("解约成功！");
    // The result is told in either case, but the list is redrawn only for an owner that still
    // exists.
    if (ownerStillThere()) updateInfo();
}

void ContractView::contractSuccessEff() {
    // A caption still running from an earlier signing is ended first, so two never overlap.
    if (_successEffect) std::exchange(_successEffect, {})->finalize();
    // The tab's layer lies inside the hero screen, under its hero strip: the caption stands over the tab itself.
    const auto frame = child("frame");
    _successEffect = Util::UITextEffect::play(*getLayer(), "50042_a",
                                              {.style = "s2b,up",
                                               .position = frame->position() + frame->size().center(),
                                               .endCb = makeHandle([this] { _successEffect.reset(); })});
}

}  // namespace gm::Hero
