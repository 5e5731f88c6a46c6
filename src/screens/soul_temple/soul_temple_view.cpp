/*
 * Keeps the screen in step with the data proxy and turns taps into requests or further views.
 * initialize loads the layout and builds the widgets before it binds, since the bound handlers
 * write to those widgets. A higher layer makes onLayer raise _goingUp; onWaves then turns the
 * mover's page, or without a climb refreshes the items in place. The mover calls back to make,
 * stop, resume and free the items, which the view keeps in _items by page and wave.
 */
#include "screens/soul_temple/soul_temple_view.h"

#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/rank/rank_routes.h"
#include "model/soul_temple/soul_temple_command.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/star/star_routes.h"
#include "model/team/team_data_proxy.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/soul_temple/soul_temple_item.h"
#include "screens/soul_temple/soul_temple_path.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_soul_temple_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/gauges/treasure_box.h"
#include "ui/icons/award_preview.h"
#include "ui/models/effect.h"
#include "ui/motion/curve_move.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

constexpr int LINE_UP_SYSTEM = 211;
constexpr int RANK_TAB = 4;
constexpr int TOP_ITEM_DEPTH = 100;
constexpr double NEXT_GLOW_WIDTH = 0.8;
constexpr pf::Vec2 BACK_ANCHOR{0.5, 0};
constexpr pf::Vec2 FRONT_ANCHOR{0.5, 0.2};  ///< the feet; the battle button stands below them

constexpr char RULES[] =
    "1.每天开启魂力神殿，玩家可在开启期间进入神殿挑战怪物获得魂力奖励。<br>"
    "2.魂力神殿分为100层，每层有三波怪物，战胜前一波怪物才可挑战之后的怪物。<br>"
    "3.成功挑战3波怪物可前往下一层，在前往下一层前会根据本层的总星级给予属性加成奖励。<br>"
    "4.玩家可在挑战过程中重置活动，重置后将从第一层重新开始。<br>"
    "5.若玩家全三星通过本层，则下次挑战可直接扫荡通过。";

}  // namespace

SoulTempleView::SoulTempleView()
    : View(std::string(SOUL_TEMPLE_VIEW.name), FullScreen), _proxy(fw::getDataProxy<SoulTempleDataProxy>()) {}

// Defined here, where the types behind the unique pointers are complete; the header only declares
// them.
SoulTempleView::~SoulTempleView() = default;

void SoulTempleView::initialize() {
    View::initialize();
    _proxy.net().send39110();
    loadLayout("ui/new_soul_temple.json");
    // Starting from 0 makes the first layer that arrives count as a climb, which brings in the
    // first page of waves.
    _shownLayer = 0;
    _goingUp = false;
    setModal(true);
    buildWidgets();
    addTouchHandlers();
    addBindings();
}

void SoulTempleView::buildWidgets() {
    UiFactory::addUnderLineToLabel(*child("frame_rankLbl"), FONT_COLOR::GREEN);
    UiFactory::addUnderLineToLabel(*child("frame_ruleLbl"), FONT_COLOR::GREEN);
    // The templates leave the layout and live on through these pointers, for createItem to clone.
    _backTemplate = child("templates/itemBack");
    _frontTemplate = child("templates/itemFront");
    _backTemplate->removeFromParent();
    _frontTemplate->removeFromParent();
    _mover = std::make_unique<Util::UICurveMove>(
        SoulTempleMovePath::PATH(), SoulTempleMovePath::STOPS,
        Util::UICurveMove::Callbacks{
            .createUi = [this](int page, int wave) { return createItem(page, wave); },
            .freeUi = makeHandle([this](int page, int wave, const pf::NodePtr&) { freeItem(page, wave); }),
            .stop = makeHandle([this](int page, int wave, const pf::NodePtr&) { onItemStop(page, wave); }),
            .resume = makeHandle([this](int page, int wave, const pf::NodePtr&) { onItemResume(page, wave); }),
        });
    _box = std::make_unique<Util::UITreasureBox>(child<pf::Image>("frame_btnBoxClose"), child("frame_boxLight"));
}

void SoulTempleView::addTouchHandlers() {
    onTap("close", &SoulTempleView::closeView);
    onTap("frame_btnStarMap", &SoulTempleView::onStarMap);
    onTap("frame_btnBoxClose", &SoulTempleView::onBox);
    onTap("frame_btnAdjust", &SoulTempleView::onAdjust);
    onTap("frame_btnReset", &SoulTempleView::onReset);
    onTap("frame_btnNext", &SoulTempleView::onNext);
    onTap("frame_btnSweep", [this] { _proxy.net().send39113(); });
    onTap("frame_rankLbl", [] {
        // Closing first lets a rank view that is already open start again on the wanted tab.
        RANK_MAIN_VIEW.close();
        RANK_MAIN_VIEW.open({RANK_TAB});
    });
    onTap("frame_ruleLbl", [] { Common::TipBox::show({.text = RULES, .buttons = {BUTTON::OK}}); });
}

void SoulTempleView::addBindings() {
    // Bound ahead of the wave list, so that when both already hold values _goingUp is raised
    // before onWaves reads it.
    bind(_proxy.curLayer, &SoulTempleView::onLayer);
    bind(_proxy.buffInfoList, [this](const auto&) { showBonuses(); });
    bind(_proxy.fightMonsterList, [this](const auto&) { onWaves(); });
    bind(_proxy.sweepTopLayer, [this](const auto&) { showSweep(); });
    bind(_proxy.curResetTimes, [this](int) { showResetLook(); });
    // Needs no first call, because showBonuses ends by showing the power.
    bind(
        Util::getCharacterVO().teamEstimate, [this](int) { showPower(); }, fw::CallNow::No);
    bind(_proxy.gotBoxState, [this](const auto&) { showNextGlow(); });
    bind(_proxy.curBuffIDList, [this](const std::vector<int>& buffs) {
        child<pf::Label>("frame_monsterDesc")->setText(SoulTempleDataProxy::getBuffDescByBuffIDList(buffs));
    });
    // The adjust button appears only once some stars have been allotted.
    bind(_proxy.hasAllotStarNum, [this](int stars) { Util::setShown(child("frame_btnAdjust"), stars > 0); });
}

// The model's changes

void SoulTempleView::onLayer(std::optional<int> layer) {
    // An unknown layer, or one without a table row, leaves the screen and _shownLayer as they
    // were.
    const auto* floor = layer ? SoulTempleDataProxy::getLayerCfg(*layer) : nullptr;
    if (!floor) return;
    // A step from 4 to 5 is a climb. A reset from 5 to 1 is not, but it lowers _shownLayer, so the
    // later step to 2 counts again.
    if (*layer > _shownLayer) _goingUp = true;
    _shownLayer = *layer;
    child<pf::Label>("frame_condition")->setText(floor->condition);
    child<pf::Label>("frame_layerDesc")->setText("第" + std::to_string(*layer) + "层");
    // Whether the floor can be swept depends on the layer as well as on the top swept layer, so
    // both changes lead to showSweep.
    showSweep();
}

void SoulTempleView::showBonuses() {
    const auto& bonuses = _proxy.buffInfoList();
    for (int type = SoulTempleBuffVo::ATT; type <= SoulTempleBuffVo::HP; ++type) {
        child<pf::Label>("frame_attr" + std::to_string(type))
            ->setText(std::string(SoulTempleBuffVo::ATT_DESC[type - 1]) + "：+ " + std::to_string(bonuses[type - 1]) +
                      "%");
    }
    showPower();
}

void SoulTempleView::showPower() {
    child<pf::Label>("frame_power")->setText(std::to_string(_proxy.getBuffTeamEstimate()));
}

void SoulTempleView::onWaves() {
    const bool allPass = _proxy.judgeMonsterAllPass();
    const bool claimed = _proxy.gotBoxState() == SoulTempleDataProxy::HAS_GOT;
    // The box stays closed until all waves are beaten, then shows full, or empty if it has been
    // claimed.
    _box->setState(!allPass  ? Util::UITreasureBox::STATE_UNOPEN
                   : claimed ? Util::UITreasureBox::STATE_EMPTY
                             : Util::UITreasureBox::STATE_FULL);
    // Exactly one of the two buttons shows. On the top layer there is nowhere to climb, so reset
    // stays even when all waves are beaten.
    const bool climbs = allPass && !_proxy.isTopLayer();
    Util::setShown(child("frame_btnNext"), climbs);
    Util::setShown(child("frame_btnReset"), !climbs);
    if (_goingUp) {
        // Cleared before the page turns, so that the next change on the same floor only refreshes.
        // The new page's items read the wave list in createItem and need no refresh here.
        _goingUp = false;
        return _mover->setPage(_mover->page() + 1);
    }
    const auto& waves = _proxy.fightMonsterList();
    for (int wave = 1; wave <= std::ssize(waves); ++wave) {
        // Waves count from 1 and the list from 0: wave 2 takes waves[1]. A wave whose item is not
        // made yet is skipped and reads its record when it is created.
        if (SoulTempleItem* shown = item(wave)) shown->setInfo(waves[wave - 1]);
    }
}

void SoulTempleView::showSweep() {
    const auto top = _proxy.sweepTopLayer();
    const auto layer = _proxy.curLayer();
    // Both values must have arrived; until then the button and tip keep their look.
    if (!top || !layer) return;
    // With a top swept layer of 12, layer 12 can be swept and layer 13 cannot.
    _sweepable = *top >= *layer;
    child<pf::Label>("frame_sweepTip")->setText(_sweepable ? "本关可扫荡" : "全三星才可扫荡");
    UiFactory::handleNoticeWidget(child("frame_btnSweep"), _sweepable);
}

void SoulTempleView::showResetLook() {
    // Grey is only a look; onReset checks the limit itself.
    child("frame_btnReset")->setGrey(_proxy.isMaxResetTimes());
}

void SoulTempleView::showNextGlow() {
    const bool claimed = _proxy.gotBoxState() == SoulTempleDataProxy::HAS_GOT;
    // Checking the pointer too keeps repeated notices from stacking a second glow on the button,
    // and the glow goes when the box state is no longer claimed.
    if (claimed && !_nextGlow) {
        const auto button = child("frame_btnNext");
        _nextGlow = Plugin::Effect::addTo(*button, "50054", button->size().center());
        _nextGlow->scaleX(NEXT_GLOW_WIDTH);
        _nextGlow->play();
    } else if (!claimed && _nextGlow) {
        _nextGlow->finalize();
        _nextGlow = nullptr;
    }
}

// The walk

int SoulTempleView::page() const {
    // Page 0 stands for the time before the mover exists.
    return _mover ? _mover->page() : 0;
}

SoulTempleItem* SoulTempleView::item(int wave) const {
    // Looks at the current page only. Items of a page that is still walking out stay in _items
    // under their old page number and are not found here.
    const auto found = _items.find({page(), wave});
    return found == _items.end() ? nullptr : found->second.get();
}

// Makes both parts of a wave but returns only the back one, so that is the part the mover walks.
// The front part waits, hidden, for onItemStop.
pf::NodePtr SoulTempleView::createItem(int page, int wave) {
    const auto back = _backTemplate->cloneAs<pf::Widget>();
    const auto front = _frontTemplate->cloneAs<pf::Widget>();
    back->setAnchor(BACK_ANCHOR);
    front->setAnchor(FRONT_ANCHOR);
    back->setVisible(true);
    const auto layer = child("moveLayer");
    // Earlier waves lie in front: wave 1 gets depth 99 and wave 3 gets 97.
    layer->addChild(back, TOP_ITEM_DEPTH - wave);
    layer->addChild(front, TOP_ITEM_DEPTH - wave);
    front->setVisible(false);
    auto made = std::make_shared<SoulTempleItem>(wave, back, front);
    const auto& waves = _proxy.fightMonsterList();
    // If the list is shorter than the number of waves, the item starts with an empty record and is
    // filled later by onWaves.
    made->setInfo(wave <= std::ssize(waves) ? waves[wave - 1] : SoulTempleMonsterVo{});
    // The tap sends the wave number, not the record, so it stays valid when setInfo replaces the
    // record.
    made->battleButton()->setOnTap(makeHandle([this, wave] { _proxy.net().send39111(wave); }));
    _items[{page, wave}] = made;
    return back;
}

void SoulTempleView::onItemStop(int page, int wave) {
    const auto found = _items.find({page, wave});
    if (found == _items.end()) return;
    const auto& shown = *found->second;
    // The front part did not walk along, so it is moved to where the back part stopped before it
    // is shown.
    shown.itemFroUi()->setPosition(shown.itemBackUi()->position());
    shown.itemFroUi()->setVisible(true);
}

void SoulTempleView::onItemResume(int page, int wave) {
    // Hidden again as the back part walks on, or the panels and battle button would stay behind at
    // the stand.
    if (const auto found = _items.find({page, wave}); found != _items.end())
        found->second->itemFroUi()->setVisible(false);
}

void SoulTempleView::freeItem(int page, int wave) {
    const auto found = _items.find({page, wave});
    if (found == _items.end()) return;
    // Has to come before the erase: finalize takes both widgets off the layer, and the map entry
    // is what the view finds the item by.
    found->second->finalize();
    _items.erase(found);
}

// The buttons

void SoulTempleView::onBox() {
    // A box that is ready and unclaimed is claimed; in any other state, already claimed included,
    // the tap shows a preview of its contents.
    if (_proxy.judgeMonsterAllPass() && _proxy.gotBoxState() == SoulTempleDataProxy::NOT_GOT) {
        return _proxy.net().send39112();
    }
    const auto* floor = _proxy.curLayer() ? SoulTempleDataProxy::getLayerCfg(*_proxy.curLayer()) : nullptr;
    const auto* drop = floor ? tables::find(&tables::DropTemplate::id, floor->box_award_id) : nullptr;
    if (!drop) return;
    std::vector<HeroRoad::SuperAwardPreview::Award> awards;
    // The preview gives the least amount of each entry.
    for (const auto& entry : drop->extra_client_display) awards.push_back({entry.template_id, entry.least});
    HeroRoad::SuperAwardPreview::show("宝箱奖励", awards, *child("frame_btnBoxClose"));
}

void SoulTempleView::onStarMap() {
    // Being in a team is checked before the unlock, so a team member gets this toast in either
    // case.
    if (fw::getDataProxy<Team::TeamDataProxy2>().inTeam()) return prompts().toast("组队状态无法进行该操作。");
    if (Util::checkSystemOpened(LINE_UP_SYSTEM)) STAR_MAIN_VIEW.open();
}

void SoulTempleView::onAdjust() {
    if (_proxy.hasAllotStarNum() == 0) return prompts().toast("当前没有获得属性加成");
    SOUL_TEMPLE_NEXT_VIEW.open({SoulTempleNextArgs::ADJUST});
}

void SoulTempleView::onReset() {
    // The button can be grey and still receive the tap, so the limit is checked here. The request
    // goes out only after the player confirms.
    if (_proxy.isMaxResetTimes()) return;
    prompts().ask("重置后将回到第一层，确定要重置？", makeHandle([this] { _proxy.net().send39114(); }));
}

void SoulTempleView::onNext() {
    // The box must be claimed before climbing; the next view then hands out the floor's stars.
    if (_proxy.gotBoxState() == SoulTempleDataProxy::NOT_GOT) return prompts().toast("还没领取宝箱，快去打开");
    SOUL_TEMPLE_NEXT_VIEW.open({SoulTempleNextArgs::NEXT});
}

// The guide

pf::WidgetPtr SoulTempleView::getItemBattleBtn(int index) const {
    const SoulTempleItem* shown = item(index);
    // Null while the wave has no item on the current page.
    return shown ? shown->battleButton() : nullptr;
}

fw::View::Targets SoulTempleView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // The guide's parameter 1 is taken as the wave number.
    return getTargetListByIndexList(info, {getItemBattleBtn(info.paramNumber(1))});
}

void SoulTempleView::finalize() {
    // The mover ends while _items is still filled, so that any freeUi call it makes finds its
    // item. The base view ends last, after the view has let go of its glow, templates and items.
    _mover->finalize();
    if (_nextGlow) _nextGlow->finalize();
    _nextGlow = nullptr;
    _backTemplate = nullptr;
    _frontTemplate = nullptr;
    _items.clear();
    View::finalize();
}

}  // namespace gm
