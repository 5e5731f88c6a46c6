/*
 * Offers three shut boxes, turns the player's pick into an inspire request, and fills the picked
 * box from the answer. Control runs from pick to sendInspire, then through the inspire result
 * event to onInspireResult, and on to showAwards once the box has finished moving. `_picked` ties
 * these steps together: it blocks a second request and tells the later steps which box to use.
 * Gain tips are held back from the pick until finalize.
 */
#include "screens/activity/world_boss_inspire_award_view.h"

#include <algorithm>

#include "model/activity/activity_data_proxy.h"
#include "model/core/global_events.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "protocol/p22.pb.h"
#include "screens/activity/world_boss_inspire.h"
#include "screens/activity/world_boss_texts.h"
#include "ui/icons/item_icon.h"

namespace gm::Activity {
namespace {

constexpr int SHOWN_AWARDS = 3;
constexpr double AWARD_PITCH = 128;
constexpr double AWARD_SHIFT = 28;

}  // namespace

// The clamp keeps the kind within what inspireBox accepts: 0 becomes 1 and 7 becomes 3.
WorldBossInspireAwardView::WorldBossInspireAwardView(const InspireAwardArgs& args)
    : View(std::string(WORLD_BOSS_INSPIRE_AWARD_VIEW.name)), _kind(std::clamp(args.kind, 1, 3)) {}

void WorldBossInspireAwardView::initialize() {
    setModal(true);
    loadLayout("ui/new_world_boss_inspire_award_view.json");
    onTap("bg/closeBtn", &WorldBossInspireAwardView::closeView);
    onTap("dim", &WorldBossInspireAwardView::closeView);
    onTap("bg", &WorldBossInspireAwardView::closeView);
    // Read here, before any box moves: it is both where the picked box slides to and the base from
    // which showAwards places the icons.
    _firstBox = child("bg/baoxiangBtn1")->position();
    for (int box = 1; box <= 3; ++box) {
        const auto button = child<pf::Button>("bg/baoxiangBtn" + std::to_string(box));
        button->setPicture(inspireBox(_kind).closed);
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
    // Results that come before a pick, or without an answer, change nothing here. The uses of
    // `*_picked` below rely on this check.
    if (!_picked || !answer) return;
    for (int box = 1; box <= 3; ++box) {
        if (box != *_picked) child("bg/baoxiangBtn" + std::to_string(box))->setVisible(false);
    }
    const auto picked = child<pf::Button>("bg/baoxiangBtn" + std::to_string(*_picked));
    picked->setTouchEnabled(false);
    // The lambda takes its own copy of the answer, since it runs 0.3 seconds later, when the
    // handler's reference may no longer be valid.
    picked->runAction(pf::sequence(pf::moveTo(0.3, _firstBox),
                                   pf::call(makeHandle([this, answer = *answer] { showAwards(answer); }))));
}

void WorldBossInspireAwardView::showAwards(const p22::sc_22006& answer) {
    child<pf::Label>("bg/descTxt")->setText(bossText(BOSS_LINE::TREASURE_WON));
    const auto picked = child<pf::Button>("bg/baoxiangBtn" + std::to_string(*_picked));
    picked->setPicture(inspireBox(_kind).open);
    const auto bg = child("bg");
    // Counting from 1 leaves the first place to the box itself. With the first box at x 200, the
    // icons land at 356, 484 and 612. An answer with fewer than three awards shows just those.
    for (int i = 1; i <= std::min(SHOWN_AWARDS, answer.awards_size()); ++i) {
        const auto& award = answer.awards(i - 1);
        auto icon = bg->add<Util::UIItemIcon>(true);
        icon->setName("award" + std::to_string(i));
        icon->setItemId(award.itemid());
        icon->setCount(award.count());
        icon->setHasTip(true);
        // Each icon starts at the box with scale 0, then grows, flies and spins at the same time,
        // so it seems to come out of the box.
        icon->setPosition(picked->position());
        icon->setScale(0);
        icon->runAction(pf::spawn(pf::scaleTo(0.5, 1),
                                  pf::moveTo(0.5, {AWARD_SHIFT + _firstBox.x + AWARD_PITCH * i, _firstBox.y}),
                                  pf::rotateBy(0.5, 360)));
    }
}

// Without a pick there is nothing to undo or announce. After one, the hold on the tips must be
// released here, or it would outlast the popup. The event goes out with no answer in it, so its
// handlers must cope with an empty value, as onInspireResult does.
void WorldBossInspireAwardView::finalize() {
    if (_holdsGets) fw::getDataProxy<Pack::PackDataProxy>().tips().holdGets(false);
    if (_picked) fw::sendStateEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT, std::nullopt);
}

}  // namespace gm::Activity
