/*
 * Runs the garden window: initialize finds the layout's widgets, builds one half for the worker
 * and one for the free player, and then binds the model's values to the refresh methods. From
 * there a change in the model drives the screen, while taps send a request or open something else.
 * The identity decides which half shows and which pair of labels goes with it. The apple countdown
 * and the experience bar share one frame timer, which stops when neither has work left.
 */
#include "screens/apple_garden/apple_garden_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "framework/util/math.h"
#include "framework/util/sums.h"
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/time_text.h"
#include "model/mall/mall_routes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "screens/apple_garden/free_view.h"
#include "screens/apple_garden/slave_view.h"
#include "ui/dialogs/message_box.h"
#include "ui/models/effect.h"
#include "ui/tips/string_tip.h"
#include "ui/ui_factory.h"

namespace gm::AppleGarden {
namespace {

constexpr char TICK_APPLE_TIME[] = "tickAppleTime";
constexpr char LVL_BAR[] = "lvlBar";
constexpr double FRAME_INTERVAL = 0.016;
// Ten minutes, used when a countdown has run out here and another apple is due; the first length
// comes with appleTime.
constexpr int NEXT_APPLE_SECONDS = 600;
constexpr char BAR_EFFECT[] = "50041";

// Keys for appleText, counted on from 1, so RULES is 2 and NO_APPLE is 4; a name put in between
// shifts the ones after it.
enum AppleText { RULES_TITLE = 1, RULES, APPLE_TIP, NO_APPLE };

constexpr Util::TextFile<> appleText{"txtapple"};

/// The share of the level's experience, which a server that sends no need for it cannot turn into a bar that never
/// ends: it is full then, and never beyond full.
int expPercent(int exp, int upExp) {
    if (upExp <= 0) return 100;
    // The cast keeps the fraction that int division would drop: 50 of 200 gives 25, and 300 of 200
    // is held at 100.
    return std::clamp(fw::toInt(static_cast<double>(exp) / upExp * 100), 0, 100);
}

}  // namespace

MainView::MainView() : View(std::string(APPLE_GARDEN_VIEW.name), FullScreen), _model(fw::getDataProxy<DataProxy>()) {}

// Defined here, where SlaveView and FreeView are complete types, as the unique_ptr members need
// for deletion.
MainView::~MainView() = default;

void MainView::initialize() {
    View::initialize();
    _model.askData();
    loadLayout("ui/new_apple_garden_view.json", Layer::Game);
    setModal(true);
    _pick = child<pf::Widget>("Pan_View/Btn_Pick");
    _bar = child<pf::LoadingBar>("Pan_View/Pro_Lvl_Bar");
    _level = child<pf::Label>("Pan_View/Pro_Lvl_Bar/Lab_Lvl");
    const auto panel = child<pf::Widget>("Pan_View");
    // Both halves and the widgets above must exist before the bindings, whose handlers use them
    // without a null check.
    _slaveView = std::make_unique<SlaveView>(*panel, _model);
    _freeView = std::make_unique<FreeView>(*panel, _model);

    onTap(getCloseBtn(), &MainView::closeView);
    onTap(_pick, &MainView::pick);
    onTap("Pan_View/Btn_Exchange", [] { UNIVERSAL_SHOP_PANEL.open({STORETYPE::APPLE}); });
    onTap("Pan_View/Lab_Up_Way", &MainView::showRules);
    onTap("Pan_View/Img_Apple", &MainView::showAppleTip);

    Vo& garden = _model.appleGardenVo;
    bind(garden.appleVo.createAppleNum(), &MainView::refreshAppleCount);
    bind(garden.appleVo.appleTime, &MainView::onTickAppleTime);
    bind(garden.identity, &MainView::refreshView);
    bind(garden.masterVo.maiMengCount, &MainView::refreshMaiMengCount);
    bind(garden.catchCount, &MainView::refreshCatchCount);
    bind(garden.appleVo.exp, &MainView::refreshGardenExp);
    bind(garden.appleVo.level, &MainView::refreshGardenLvl);
    // Cleared only after the bindings, so that experience arriving while they are made sets the
    // bar at once, and later changes run it there step by step.
    _firstOpening = false;
}

// The bindings go first, so that no model change reaches a half that is being taken down. The null
// checks allow for a window whose initialize has not built its parts.
void MainView::finalize() {
    unbindAll();
    if (_freeView) _freeView->finalize();
    if (_slaveView) _slaveView->finalize();
    _frameTimer.invalidate();
    if (_barEffect) _barEffect->ui()->removeFromParent();
    _barEffect.reset();
}

pf::NodePtr MainView::getPopAnimationNode() {
    return child("Pan_View");
}

pf::WidgetPtr MainView::getCloseBtn() {
    return child<pf::Widget>("Pan_View/Btn_Close");
}

fw::View::Targets MainView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // Only a parameter made of digits is a cell number: "2" means the second cell, while an empty
    // one or "a2" gives no index, for which the cell lookups return null.
    const std::optional<int> index = info.param.empty() || !std::all_of(info.param.begin(), info.param.end(), ::isdigit)
                                         ? std::nullopt
                                         : std::optional(info.paramNumber());
    return getTargetListByIndexList(info, {child<pf::Widget>("Pan_View/Btn_Exchange"), getCloseBtn(), _pick,
                                           getCatchBtn(index), getWorkBtn(index), getHuDunBtn()});
}

pf::WidgetPtr MainView::getCatchBtn(std::optional<int> index) const {
    return _freeView->getCatchBtnByIdx(index);
}

pf::WidgetPtr MainView::getWorkBtn(std::optional<int> index) const {
    return _freeView->getWorkBtnByIdx(index);
}

pf::WidgetPtr MainView::getHuDunBtn() const {
    return _freeView->getHuDunBtn();
}

void MainView::refreshAppleCount(int count) {
    child<pf::Label>("Pan_View/Lab_Apple_Val")
        ->setText(fmt::format("{}/{}", count, _model.appleGardenVo.appleVo.createAppleMax()));
    child("Pan_View/Img_Apples")->setVisible(count > 0);
    UiFactory::handleNoticeWidget(_pick, count > 0);
}

// Takes a new count from the model, 600 becoming 599, and puts the countdown back to work if it
// had stopped. Under its fixed key it replaces itself instead of running twice.
void MainView::onTickAppleTime(int seconds) {
    _appleSeconds = std::max(seconds, 0) - 1;  // a server count at the lowest int has no one less
    pushTimerFunc(TICK_APPLE_TIME, [this](double elapsed) { tickApple(elapsed); });
}

void MainView::tickApple(double elapsed) {
    _appleElapsed += elapsed;
    // The function is called each frame, but the label and the count move only once a full second
    // has gathered.
    if (_appleElapsed < 1) return;
    _appleElapsed = 0;
    const auto step = stepCountdown(_appleSeconds, &TimeText::formatMMSS);
    child<pf::Label>("Pan_View/Lab_Apple_Time")->setText(step.text);
    _appleSeconds = step.next;
    if (!step.ended) return;
    AppleVo& tree = _model.appleGardenVo.appleVo;
    // Wide, since the server's most apples may be the lowest int.
    if (std::int64_t{tree.createAppleNum()} + 1 < tree.createAppleMax()) {
        // With 8 of 10 apples a new countdown starts and the count becomes 9; at the next end 9 +
        // 1 is not below 10, so the work stops and the count becomes 10.
        _appleSeconds = NEXT_APPLE_SECONDS;
    } else {
        removeTimerFunc(TICK_APPLE_TIME);
    }
    tree.setCreateAppleNum(fw::saturatingAdd(tree.createAppleNum().get(), 1));
}

void MainView::refreshView(Identity identity) {
    const bool worker = identity == Identity::WORKER;
    _slaveView->refreshState(worker);
    _freeView->refreshState(!worker);
    for (const char* name : {"Lab_MaiMeng_Txt", "Lab_MaiMeng_Val"})
        child(std::string("Pan_View/") + name)->setVisible(worker);
    for (const char* name : {"Lab_Exp_Txt", "Lab_Exp_Val"}) child(std::string("Pan_View/") + name)->setVisible(!worker);
    // Each count skips its label while the other identity holds, so both are asked again here and
    // the one that now shows is filled.
    refreshCatchCount();
    refreshMaiMengCount();
}

void MainView::refreshMaiMengCount() {
    if (_model.appleGardenVo.identity() != Identity::WORKER) return;
    child<pf::Label>("Pan_View/Lab_MaiMeng_Val")->setText(std::to_string(_model.appleGardenVo.masterVo.maiMengCount()));
}

void MainView::refreshCatchCount() {
    if (_model.appleGardenVo.identity() == Identity::WORKER) return;
    child<pf::Label>("Pan_View/Lab_Exp_Val")->setText(std::to_string(_model.appleGardenVo.catchCount()));
}

void MainView::refreshGardenExp(int exp) {
    _barTarget = expPercent(exp, _model.appleGardenVo.appleVo.upExp);
    if (_firstOpening) {
        _bar->setPercent(_barTarget);
    } else {
        pushTimerFunc(LVL_BAR, [this](double) { stepExpBar(); });
    }
    // The label shows the experience too, and so has to follow it as well as the level.
    refreshGardenLvl();
}

void MainView::stepExpBar() {
    int current = static_cast<int>(_bar->percent());
    // Only an exact match ends the run, so the goal must be a whole number from 0 to 100, as
    // expPercent gives.
    if (current == _barTarget) {
        removeTimerFunc(LVL_BAR);
        if (_barEffect) _barEffect->ui()->removeFromParent();
        _barEffect.reset();
        return;
    }
    // Past a level the bar runs to the end and starts again.
    if (current > 99) current = -1;
    // One percent a frame, upwards: from 90 to a goal of 20 the bar climbs to 100, drops to 0 and
    // climbs on to 20.
    _bar->setPercent(current + 1);
    const pf::Vec2 at{_bar->width() * current / 100, _bar->height() / 2};  // on the bar's middle line
    if (!_barEffect) {
        _barEffect = Plugin::Effect::addTo(*_bar, BAR_EFFECT, at, 1);
        _barEffect->play(-1);
    }
    _barEffect->ui()->setPosition(at);
}

void MainView::refreshGardenLvl() {
    const AppleVo& tree = _model.appleGardenVo.appleVo;
    _level->setText(fmt::format("Lv.{}({}/{})", tree.level(), tree.exp(), tree.upExp));
}

void MainView::pick() {
    // The count is tested before the server is asked, and is not lowered here; the label waits for
    // the model to change.
    if (_model.appleGardenVo.appleVo.createAppleNum() <= 0) return prompts().toast(appleText(NO_APPLE));
    _model.appleGardenNet().send_24010();
}

void MainView::showRules() {
    Common::TipBox::show({.text = appleText(RULES), .buttons = {BUTTON::OK}, .title = appleText(RULES_TITLE)});
}

void MainView::showAppleTip() {
    Common::StringTip::show(*child("Pan_View/Img_Apple"), {.content = appleText(APPLE_TIP)});
}

// The first function starts the shared timer and later keys join it. A key already present gets
// the new function in place of the old one.
void MainView::pushTimerFunc(const std::string& key, std::function<void(double)> work) {
    _frameWork[key] = std::move(work);
    if (_frameTimer.isRunning()) return;
    _frameTimer = every(FRAME_INTERVAL, [this](const fw::Tick& tick) {
        auto work = _frameWork;  // a function may remove itself
        for (auto& [key, run] : work) run(tick.elapsed);
    });
}

void MainView::removeTimerFunc(const std::string& key) {
    _frameWork.erase(key);
    if (_frameWork.empty()) _frameTimer.invalidate();
}

}  // namespace gm::AppleGarden
