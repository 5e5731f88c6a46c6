/*
 * Claims a sweep's pending award on opening, then builds one row per run when the sweep
 * information arrives. Ticked rows set the price of doubling; buying goes through a confirmation,
 * a check of the crystals and a request, and a successful answer closes the view. Meanwhile a
 * timer moves the experience bar from the state before the sweep to the state after the last run.
 * While the view is open, the level-up dialog is hidden and the pack's gets are paused.
 */
#include "screens/dungeons/hunter_sweep_award_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/game/state.h"
#include "framework/util/math.h"
#include "model/charge/pay_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p16.pb.h"
#include "screens/dungeons/award_row.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_exp_template_table.h"
#include "ui/motion/text_effect.h"

namespace gm::HuntersHall {
namespace {

using namespace Dungeons;

// The price of one ticked run before the discount factor is applied.
constexpr double CRYSTALS_A_ROW = 20;
constexpr int FIRST_CHAPTER_WITH_DOUBLING = 4;
constexpr double ICON_PITCH = 83;
constexpr double FILL_STEP = 2;

void setRelatedViewVisible(bool visible) {
    if (fw::View* dialog = findView(LEVEL_UP_DIALOG_NAME)) dialog->setVisible(visible);
}

// The percentage is measured against the next level's row, capped at the highest level: with a
// maximum of 60, level 10 reads row 11 and level 60 reads row 60. 50 experience out of 200 gives
// 25. A missing row or a zero requirement gives 0 instead of a division by zero.
double fillOf(Experience at) {
    const int maxLevel = fw::getDataProxy<Character::CharacterDataProxy>().getMaxLevel();
    const auto* next = tables::find(&tables::ExpTemplate::level, std::min(at.level, maxLevel - 1) + 1);
    return next && next->exp > 0 ? 100.0 * static_cast<double>(at.exp) / next->exp : 0;
}

// Taking the items by value lets the sort leave the stored run in its order; items with equal
// `tid` keep their sequence.
void addSortedRow(pf::Node& holder, Items items) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.tid < b.tid; });
    addAwardRow(holder, items, ICON_PITCH);
}

}  // namespace

HunterSweepAwardView::HunterSweepAwardView(SweepAwardArgs args)
    : View(std::string(HUNTER_SWEEP_AWARD_VIEW.name)), _chapterId(args.chapterId) {}

void HunterSweepAwardView::initialize() {
    const auto& events = DungeonsConst::STATE_EVENT;
    // The handlers are registered before the claim is sent, so that its answer finds them in
    // place.
    addEventHandler(events.RESPONSE_HUNTER_SWEEP_INFO_UPDATE, &HunterSweepAwardView::onHunterSweepInfoUpdate);
    addEventHandler(events.RESPONSE_FP_DOUBLE,
                    [this](const p16::sc_16019& answer) { onResponseFpDouble(answer.result()); });
    setRelatedViewVisible(false);
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(true);
    if (const auto pending = fw::getDataProxy<DungeonsDataProxy>().hunterSweep.awardLevelUID) {
        sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_AWARD, *pending);
    }
}

// Undoes both changes made in `initialize`; a new side effect there needs its counterpart here.
void HunterSweepAwardView::finalize() {
    setRelatedViewVisible(true);
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(false);
}

void HunterSweepAwardView::onHunterSweepInfoUpdate() {
    // The information can be updated more than once, but the rows are built only the first time; a
    // second pass would append them again.
    if (widget()) return;
    loadLayout("ui/new_huntershall_sweep_award.json");
    onTap("PanelGray", &HunterSweepAwardView::closeView);
    onTap("Panel/Button_ok", &HunterSweepAwardView::closeView);
    onTap("Panel/Button_double", &HunterSweepAwardView::onClickDoubleBtn);

    const auto& runs = fw::getDataProxy<DungeonsDataProxy>().hunterSweep.awardItems;
    const CharacterVO& player = Util::getCharacterVO();
    // With no runs to show, the bar's target is the player's present level and experience.
    Experience reached{Util::getCharacterLevel(), player.exp()};
    // Runs are keyed from 1, and the loop stops at the first missing number. The last run visited
    // supplies the target.
    for (int number = 1; runs.contains(number); ++number) {
        addRow(number, runs.at(number));
        reached = {runs.at(number).level, runs.at(number).exp};
    }
    showCost();
    showExpEffect(reached);
    // This comes after the rows, since it hides the check boxes they have collected.
    toggleOpenCondition();
}

void HunterSweepAwardView::addRow(int number, SweepRun run) {
    const auto row = pf::loadLayout("ui/new_huntershall_sweep_award_item.json");
    const std::string numeral = number < 10 ? Context::toChineseNum(number) : std::to_string(number);
    row->child<pf::Label>("Label_numb")->setText(fmt::format("第{}次", numeral));
    addSortedRow(*row->child("Image_bg1"), run.dropItems);
    addSortedRow(*row->child("Image_bg2"), run.fpItems);

    // Rows are added in run order, so box `number - 1` belongs to run `number`; `tickedRows`
    // depends on that.
    const auto box = _checkBoxes.emplace_back(row->child<pf::CheckBox>("Panel_checkbox/CheckBox_double"));
    box->setOnToggle(makeHandle(&HunterSweepAwardView::showCost));
    // The panel around the box is a larger touch area that flips the tick itself and then
    // refreshes the price. The raw pointer stays valid because `_checkBoxes` holds the box.
    onTap(row->child<pf::Widget>("Panel_checkbox"), [this, box = box.get()] {
        box->setSelected(!box->isSelected());
        showCost();
    });
    child<pf::ListView>("Panel/ListView_awardItem")->addItem(row);
}

void HunterSweepAwardView::toggleOpenCondition() {
    const auto* chapter = tables::find(&tables::ChapterTemplate::chapter_id, _chapterId);
    // A chapter without a table row counts as too early, and doubling is hidden for it too.
    if (chapter && chapter->chapter_index >= FIRST_CHAPTER_WITH_DOUBLING) return;
    for (const auto& box : _checkBoxes) box->parent()->setVisible(false);
    child("Panel/Label_double")->setVisible(false);
    const auto ok = child("Panel/Button_ok");
    const auto doubling = child("Panel/Button_double");
    doubling->setVisible(false);
    // The remaining button moves to the midpoint of the two, less 10: positions 200 and 400 give
    // 290.
    ok->setX((ok->x() + doubling->x()) / 2 - 10);
}

std::vector<int> HunterSweepAwardView::tickedRows() const {
    std::vector<int> numbers;
    for (int number = 1; number <= std::ssize(_checkBoxes); ++number) {
        if (_checkBoxes[number - 1]->isSelected()) numbers.push_back(number);
    }
    return numbers;
}

// Three ticked rows at a factor of 0.5 cost 20 * 0.5 * 3 = 30 crystals; no ticks cost 0, which
// disables the button.
double HunterSweepAwardView::cost() const {
    const double discount = fw::getDataProxy<PayDataProxy>().getDoubleTurnRewardPayLimit();
    return CRYSTALS_A_ROW * discount * static_cast<double>(tickedRows().size());
}

void HunterSweepAwardView::showCost() {
    child<pf::Label>("Panel/Button_double/Label_num")->setText(std::to_string(fw::toInt(cost())));
    child("Panel/Button_double")->setEnabled(cost() != 0 && !_awaitsDouble);
}

void HunterSweepAwardView::onClickDoubleBtn() {
    prompts().ask(fmt::format("你确定要花费{}水晶，对所选翻牌奖励进行翻倍吗？", fw::toInt(cost())),
                  makeHandle(&HunterSweepAwardView::buyDouble));
}

void HunterSweepAwardView::buyDouble() {
    const auto crystals = fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount();
    if (static_cast<double>(crystals) < cost()) return prompts().queryRecharge();
    // The flag is set before the refresh so that the button goes dead until the answer comes, and
    // one purchase is not sent twice.
    _awaitsDouble = true;
    showCost();
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_FP_DOUBLE, tickedRows());
}

// Any result above 0 is a failure: the button is released and the view stays open for another try.
// The layout may not be loaded yet, and `showCost` needs it.
void HunterSweepAwardView::onResponseFpDouble(int result) {
    _awaitsDouble = false;
    if (result > 0) {
        if (widget()) showCost();
        return prompts().toast("领取双倍奖励失败！");
    }
    // The effect goes on the popup layer, not inside this view, since the view closes right after.
    Util::UITextEffect::play(*getState()->getLayer(Layer::Popup), "50077", {.effectId = "50070_a"});
    closeView();
}

/// Without a record of the time before the sweep, the bar stands at the target from the start.
void HunterSweepAwardView::showExpEffect(Experience target) {
    const Experience start = fw::getDataProxy<DungeonsDataProxy>().beforeSweep.value_or(target);
    _shownLevel = start.level;
    _fill = fillOf(start);
    showExp();
    // Both must fail to grow: going from level 10 with 50 experience to level 11 with 5 still
    // animates, although the experience is lower.
    if (target.level <= start.level && target.exp <= start.exp) return;

    const double targetFill = fillOf({std::max(start.level, target.level), target.exp});
    // Each tick adds 2 points. A fill of 98 goes to 100, 102, then restarts at 2 on the next
    // level. On the target level it stops once past the target: from 40 towards 45 it shows 42, 44
    // and ends at 46.
    _expTimer = every(0.005, [this, target, targetFill] {
        if (_shownLevel >= target.level && _fill > targetFill) return _expTimer.remove();
        if (_shownLevel < target.level && _fill > 100) {
            _fill = 0;
            ++_shownLevel;
        }
        _fill += FILL_STEP;
        showExp();
    });
}

void HunterSweepAwardView::showExp() {
    child<pf::LoadingBar>("Panel/Image_progressBg/ProgressBar_gainExp")->setPercent(_fill);
    child<pf::Label>("Panel/Label_lv")->setText(fmt::format("LV.{}", _shownLevel));
}

}  // namespace gm::HuntersHall
