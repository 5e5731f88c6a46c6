/*
 * Shows a chapter's star count on a bar and sets up to three boxes according to which star awards
 * are reached and claimed. The constructor binds the widgets once, and `updateAwardInfo` refills
 * them for whichever chapter is shown. Each slot keeps a copy of its award, so a later tap can
 * claim or preview it without the chapter record.
 */
#include "screens/dungeons/hunter_stars_award_view.h"

#include <algorithm>

#include "model/core/global_events.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "screens/dungeons/award_row.h"
#include "ui/icons/award_preview.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::HuntersHall {
namespace {

using Util::UITreasureBox;

// `position` counts from 1, as does the claim flag's `index`. With awards at 10, 20 and 30 stars
// and 20 reached, position 3 is unopened, and position 2 is empty if a matching flag is marked
// received, full otherwise.
UITreasureBox::State stateOfAward(const Dungeons::ChapterVO& chapter, int position, int stars) {
    if (stars < chapter.passedAward[position - 1].stars) return UITreasureBox::STATE_UNOPEN;
    const auto isClaim = [&](const auto& flag) { return flag.index == position && flag.pass_award_recved; };
    return std::ranges::any_of(chapter.awardList, isClaim) ? UITreasureBox::STATE_EMPTY : UITreasureBox::STATE_FULL;
}

}  // namespace

HunterStarsAwardView::HunterStarsAwardView(pf::Node& holder) {
    // The order matters: slot 0 is `star3` and is filled with the chapter's last award first.
    for (const char* path : {"bg2/star3", "bg2/star2", "bg2/star1"}) {
        const auto node = holder.child(path);
        const auto box = node->child<pf::Image>("box");
        // The size before the push is the index of the slot about to be added. A reference to the
        // slot would dangle when the vector grows.
        box->setOnTap(makeHandle([this, index = _slots.size()] { touchBox(_slots[index]); }));
        _slots.push_back({node, {box, node->child("boxeff")}});
    }
    const auto groove = holder.child("bg2/progress");
    _progress = Util::addCentred<Util::UIProgressBar>(
        *groove, Util::ProgressBarConf{"hunterhall_progress.png", "hunterhall_progressbg.png", FONT_COLOR::WHITE, 15});
    _progress->setBarSize(groove->size());
}

void HunterStarsAwardView::updateAwardInfo(const Dungeons::ChapterVO& chapter) {
    _chapterUID = chapter.uid;
    const auto stars = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getLevelStarsNumWithUID(chapter.uid);
    _progress->setValue(stars.reached, stars.total);

    int position = static_cast<int>(chapter.passedAward.size());
    // Awards are dealt from the last one back. Four awards fill the slots with numbers 4, 3 and 2;
    // two fill `star3` and `star2` and hide `star1`.
    for (Slot& slot : _slots) {
        slot.node->setVisible(position > 0);
        slot.treasure.setState(position > 0 ? stateOfAward(chapter, position, stars.reached)
                                            : UITreasureBox::STATE_HIDE);
        if (position == 0) continue;
        // The state above needed the position from 1; the decrement turns it into the index from 0
        // and moves on to the next slot's award.
        slot.award = chapter.passedAward[--position];
        slot.node->child<pf::Label>("value")->setText(std::to_string(slot.award.stars));
    }
}

// Slots run from the last award to the earliest, so of several ready boxes the one with the
// highest position wins.
pf::WidgetPtr HunterStarsAwardView::getHasRewardBox() const {
    for (const Slot& slot : _slots) {
        if (slot.treasure.state() == UITreasureBox::STATE_FULL) return slot.node->child<pf::Widget>("box");
    }
    return nullptr;
}

void HunterStarsAwardView::touchBox(const Slot& slot) {
    // Before the first update a box has no state, and it then counts as hidden, so a tap does
    // nothing.
    const auto state = slot.treasure.state().value_or(UITreasureBox::STATE_HIDE);
    if (state == UITreasureBox::STATE_FULL) {
        // The claim names the award by its star threshold, not by its position.
        return sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_WINNING_AWARD, {_chapterUID, slot.award.stars});
    }
    const auto items = Dungeons::certainDropOf(slot.award.drop_id);
    if (state == UITreasureBox::STATE_HIDE || !items) return;
    std::vector<HeroRoad::SuperAwardPreview::Award> awards;
    for (const auto& item : *items) awards.push_back({item.tid, item.count});
    HeroRoad::SuperAwardPreview::show("达到星级要求可获得：", awards, *slot.node->child("box"));
}

}  // namespace gm::HuntersHall
