/*
 * Shows a contest of levels between the player and one opponent, first as a countdown and then as
 * a result with a reward to claim. The state comes with the arguments or is requested through the
 * command, and each update passes through infoUpdate, which fills the opponent's side and picks
 * one of the two states. The last message is kept, as both the reward preview and the claim sent
 * on closing are decided from it.
 */
#include "screens/level_pk/level_pk_view.h"

#include "framework/command.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/level_pk/level_pk_command.h"
#include "platform/widgets/label.h"
#include "protocol/p36.pb.h"
#include "tables/t_compare_table.h"
#include "tables/t_drop_template_table.h"
#include "ui/icons/award_preview.h"
#include "ui/icons/user_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr std::int64_t HOUR = 3600;
/// The result comes up by itself when the race ends, often under a tap that the player aimed at the town: for this
/// long the panel takes such taps without closing, so that no reward is claimed unseen.
constexpr double RESULT_ARRIVAL_SECONDS = 0.5;
constexpr char LEVEL[] = "等级：";

struct SideResult {
    const char* text;
    int color;
};

constexpr SideResult WIN{"胜利", FONT_COLOR::RED};
constexpr SideResult NARROW_LOSS{"惜败", FONT_COLOR::GREY};
constexpr SideResult DRAW{"平局", FONT_COLOR::GREEN};

void showResult(pf::Label& label, const SideResult& result) {
    label.setVisible(true);
    label.setText(result.text);
    label.setTextColor(*Common::UIStyle::fontColor(result.color));
}

// The result may be null, so callers test it before sending.
LevelPKCommand* command() {
    return fw::findCommand<LevelPKCommand>();
}

}  // namespace

LevelPKView::LevelPKView(LevelPkArgs args)
    : View(std::string(LEVEL_PK_VIEW.name), FullScreen), _args(std::move(args)) {}

// 3599 seconds still take the short form, 3600 the long one.
std::string LevelPKView::countdownText(std::int64_t seconds) {
    return seconds >= HOUR ? TimeText::formatTimeToDDMMSS(seconds) : TimeText::formatMMSS(seconds);
}

void LevelPKView::initialize() {
    View::initialize();
    loadLayout("ui/new_level_pk_view.json", Layer::Popup);
    child<pf::Label>("frame/timebg/timeLabel")->setText("");
    onTap("frame/getBtn", &LevelPKView::closeOverResult);
    onTap("frame/bg/touchbg", &LevelPKView::closeOverResult);
    onTap("frame/boxBtn", &LevelPKView::showRewardPreview);
    onTap("frame/closeBtn", &LevelPKView::closeView);
    // Registered before the request below, so that the answer finds a listener.
    addEventHandler(GLOBAL_EVENT.LEVEL_PK_INFO_UPDATE, &LevelPKView::infoUpdate);

    const auto& self = Util::getCharacterVO();
    _ownHead = Util::addCentred<Util::UIUserIcon>(*child("frame/headbg1"), self.id);
    // The player's own id stands in until an update names the opponent.
    _otherHead = Util::addCentred<Util::UIUserIcon>(*child("frame/headbg2"), self.id);
    child<pf::Label>("frame/name1Label")->setText(self.name);
    child<pf::Label>("frame/level1Label")->setText(LEVEL + std::to_string(self.level()));
    // Hidden until showResult brings them up with text and colour.
    for (const char* label : {"frame/result1Label", "frame/result2Label"}) child(label)->setVisible(false);
    if (_args.info) {
        infoUpdate(*_args.info);
    } else if (auto* race = command()) {
        race->send36400();
    }
}

void LevelPKView::infoUpdate(const p36::sc_36400& msg) {
    // A copy, so that it outlives the message passed in.
    _info = std::make_shared<const p36::sc_36400>(msg);
    _otherHead->setUserId(Id64::from(msg.target_id()));
    child<pf::Label>("frame/name2Label")->setText(msg.target_name());
    child<pf::Label>("frame/level2Label")->setText(LEVEL + std::to_string(msg.target_lv()));
    if (msg.pk_result() == PK_RESULT::RUNNING) {
        setPKingState(msg);
    } else {
        setPKResultState(msg);
    }
}

/// A running race leaves by the close button, which claims nothing; a decided one by its background or the claim.
void LevelPKView::setBackgroundCloses(bool closes) {
    child("frame/bg/touchbg")->setTouchEnabled(closes);
    const auto close = child("frame/closeBtn");
    Util::setShown(close, !closes);
}

void LevelPKView::setPKingState(const p36::sc_36400& msg) {
    setBackgroundCloses(false);
    child("frame/timebg")->setVisible(true);
    const auto claim = child("frame/getBtn");
    Util::setShown(claim, false);
    child("frame/viewRewardLabel")->setVisible(true);
    // A countdown keeps the end time it started with.
    if (!_countDown.isRunning())
        _countDown = every(1, [this, endTime = std::int64_t{msg.end_time()}] { showCountdown(endTime); });
}

// Runs on each tick of the timer. The end moment itself still counts as time left: at 0 the text
// comes from countdownText, and at -1 the timer stops and the label rests at zero.
void LevelPKView::showCountdown(std::int64_t endTime) {
    const std::int64_t left = endTime - Util::getServerTime();
    const auto label = child<pf::Label>("frame/timebg/timeLabel");
    if (left >= 0) return label->setText(countdownText(left));
    _countDown.invalidate();
    label->setText(TimeText::formatMMSS(0));
}

/// A departure from the panel's closing controls for the player's sake: they wait until the result has been seen.
void LevelPKView::closeOverResult() {
    // The timer does nothing when it ends; its running alone holds back the tap.
    if (!_resultArriving.isRunning()) closeView();
}

void LevelPKView::setPKResultState(const p36::sc_36400& msg) {
    const auto claim = child("frame/getBtn");
    // The claim button's visibility tells whether a result is already on show, so this must come
    // before the button is shown below. A repeated result does not start the wait again.
    if (!claim->isVisible()) _resultArriving = after(RESULT_ARRIVAL_SECONDS, [] {});
    setBackgroundCloses(true);
    child("frame/timebg")->setVisible(false);
    // Stopped here too, for a result may come before the countdown has run out.
    _countDown.invalidate();
    Util::setShown(claim, true);
    child("frame/viewRewardLabel")->setVisible(false);

    auto& own = *child<pf::Label>("frame/result1Label");
    auto& other = *child<pf::Label>("frame/result2Label");
    // With equal levels the numbers alone would not explain the outcome, so the winner's level
    // gains a line about greater experience. The opponent's level serves for either side, as it
    // then equals the player's own.
    const bool sameLevel = Util::getCharacterVO().level() == msg.target_lv();
    const std::string moreExperience = LEVEL + std::to_string(msg.target_lv()) + "\n经验较多";
    switch (msg.pk_result()) {
        case PK_RESULT::WON:
            showResult(own, WIN);
            showResult(other, NARROW_LOSS);
            if (sameLevel) child<pf::Label>("frame/level1Label")->setText(moreExperience);
            break;
        case PK_RESULT::LOST:
            showResult(own, NARROW_LOSS);
            showResult(other, WIN);
            if (sameLevel) child<pf::Label>("frame/level2Label")->setText(moreExperience);
            break;
        // A value that is neither a win nor a loss is shown as a draw.
        default: showResult(own, DRAW); showResult(other, DRAW);
    }
}

/// While the race runs the box shows what a win would bring.
void LevelPKView::showRewardPreview() {
    if (!_info) return;
    const auto* race = tables::find(&tables::Compare::type, _info->level_type());
    if (!race) return;
    // A running race has no result to look up, so the entry for a win is taken; a decided race
    // looks up its own result.
    const int key = _info->pk_result() == PK_RESULT::RUNNING ? PK_RESULT::WON : _info->pk_result();
    const auto award = std::ranges::find(race->award, key, &tables::ResultAward::result);
    if (award == race->award.end()) return;
    const auto* drop = tables::find(&tables::DropTemplate::id, award->drop_id);
    // Without entries meant for display no preview opens.
    if (!drop || drop->extra_client_display.empty()) return;
    std::vector<HeroRoad::SuperAwardPreview::Award> awards;
    for (const auto& entry : drop->extra_client_display) awards.push_back({entry.template_id, entry.least});
    HeroRoad::SuperAwardPreview::show("可获得奖励：", awards, *child("frame/boxBtn"));
}

/// Every way of closing a decided race claims its reward once.
void LevelPKView::finalize() {
    _ownHead->finalize();
    _otherHead->finalize();
    _countDown.invalidate();
    // The kept message is read before it is dropped. With no message yet, or a race still running,
    // nothing is claimed.
    if (_info && _info->pk_result() != PK_RESULT::RUNNING) {
        if (auto* race = command()) race->send36401();
    }
    _info.reset();
    View::finalize();
}

}  // namespace gm
