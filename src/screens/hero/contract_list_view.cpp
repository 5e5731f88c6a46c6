/*
 * Offers the heroes that can fill one contract and sends the sign or cancel request for the one
 * selected. The delegate holds the candidates and the selection, and the buttons read the
 * selection back through selectedId. A bound hero in the args puts the popup in replace mode,
 * where signing first cancels the old contract. The requests go out as state events and the popup
 * closes without waiting for their answers.
 */
#include "screens/hero/contract_list_view.h"

#include "model/core/prompts.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_info_events.h"
#include "platform/widgets/widget.h"
#include "screens/hero/hero_single_list_view.h"
#include "ui/node_helpers.h"

namespace gm::Hero {
namespace {

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

ContractListView::ContractListView(HeroContractListArgs args)
    : View(std::string(HERO_CONTRACT_LIST_VIEW.name)), _args(std::move(args)) {
    // Constructing the popup forgets the last fresh signing.
    fw::getDataProxy<HeroDataProxy>().newContractHeroId = {};
}

void ContractListView::initialize() {
    loadLayout("ui/new_hero_contract_list_panel.json");
    const HeroList candidates =
        heroes().getHeroListByCondiction(_args.ownerId, _args.targetId, _args.targetStar, _args.targetQuality);
    _delegate = std::make_shared<Common::HeroSingleItemList>(candidates, _args.boundHeroId);
    // The list's delegate is what normally gets liftFreezing, so with no candidates and no list it
    // has to be called here.
    if (candidates.empty()) {
        Common::liftFreezing();
    } else {
        _list =
            child("frame/list")
                ->add<Common::CircleListView>(_delegate->delegate(Common::liftFreezing),
                                              Common::HeroSingleItemList::LIST_SIZE, pf::ScrollDirection::Horizontal);
    }
    initButtons();
    addEventHandler(HERO_INFO_EVENT.SELECT_CONTRACT_HERO_LIST_ITEM, &ContractListView::onSelect);
    after(SCROLL_DELAY, [this] {
        const int index = _delegate->selectedIndex();
        // There is no list without candidates, and an index of 0 or less needs no jump.
        if (_list && index > 0 && _list->getItemByIndex(index)) _list->jumpToItemByIndex(index);
    });
    // A tap on the popup beside its buttons and cards closes it.
    onTap("frame", &ContractListView::closeView);
}

void ContractListView::initButtons() {
    Util::setShown(child<pf::Widget>("frame/ButtonSignIn"), !isReplacing());
    Util::setShown(child<pf::Widget>("frame/ButtonSign"), isReplacing());
    Util::setShown(child<pf::Widget>("frame/ButtonCancel"), isReplacing());
    onTap("frame/ButtonSignIn", &ContractListView::signContract);
    onTap("frame/ButtonSign", &ContractListView::signContract);
    onTap("frame/ButtonCancel", &ContractListView::cancelContract);
}

std::optional<Id64> ContractListView::selectedId() const {
    return _delegate ? _delegate->selectedId() : std::nullopt;
}

void ContractListView::onSelect(Id64) {
    if (_list) _list->refresh();
}

void ContractListView::cancelContract() {
    const auto selected = selectedId();
    if (!selected || !heroes().getHeroById(*selected)) return;
    // Only the hero bound by this contract can be released here, though another card may be
    // selected.
    if (selected != _args.boundHeroId) return prompts().toast("选中的解约英雄不是你签约的英雄，请重新选择");
    fw::sendStateEvent(HEROS_EVENT.HEROS_CANCEL_CONTRACT, {.owner_id = _args.ownerId, .contract_id = *selected});
    closeView();
}

void ContractListView::signContract() {
    const auto selected = selectedId();
    const HeroPtr hero = selected ? heroes().getHeroById(*selected) : nullptr;
    if (!hero) return;
    // The checks run from refusal to question: a fielded hero and one that holds contracts of its
    // own are turned away first.
    if (hero->position != 0) return prompts().toast("该英雄已出战，请前往下阵英雄后再签订契约！");
    if (!hero->contractList.empty()) {
        return prompts().toast("该英雄已签约其他英雄，请前往解除该英雄所有契约后再来签订契约！");
    }
    // This must come before the next test, or a hero already bound to this owner would be asked to
    // give up that same contract.
    if (hero->isUnderContract() && hero->contractOwner == _args.ownerId) return closeView();
    if (hero->isUnderContract()) {
        prompts().confirm({.text = "该英雄已签约其他英雄，确定解除原有契约，签订新的契约？",
                           .buttons = {BUTTON::OK, BUTTON::CANCEL},
                           .onClose = makeHandle([this, id = hero->id](const Answer& answer) {
                               if (answer.button == 1) sign(id);
                           })});
        return;
    }
    sign(hero->id);
}

void ContractListView::sign(Id64 heroId) {
    // Replacing sends the cancel before the sign. Only a first signing records the fresh hero id,
    // and does so before its request, so that the contract tab can animate the seal when the
    // answer comes.
    if (isReplacing()) {
        fw::sendStateEvent(HEROS_EVENT.HEROS_CANCEL_CONTRACT,
                           {.owner_id = _args.ownerId, .contract_id = *_args.boundHeroId});
    } else {
        heroes().newContractHeroId = heroId;
    }
    fw::sendStateEvent(HEROS_EVENT.HEROS_SIGN_CONTRACT, {.owner_id = _args.ownerId, .contract_id = heroId});
    closeView();
}

}  // namespace gm::Hero
