/*
 * Builds the line-up screen and passes events between its tabs, the replies to moves and the
 * guide. initialize settles which tabs exist, wires the buttons and events, then shows the tab
 * that _tabIndex names. The formation and totem tabs are made when first shown and are hidden, not
 * destroyed, when the other is chosen; only changeToTab2 replaces an existing totem tab. Results
 * of moves come back as STAR_EVENT events and are handed to the formation tab. The guide lookups
 * go through the same _tabIndex, so they give null for a tab that is not current.
 */
#include "screens/star/star_main_view.h"

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/view_lists.h"
#include "model/star/star_commands.h"
#include "model/star/star_events.h"
#include "model/task/task_record.h"
#include "model/task/task_vo.h"
#include "model/totem/totem_data_proxy.h"
#include "screens/guide/drag_guide_view.h"
#include "screens/star/star_tab_view.h"
#include "screens/totem/totem_tab.h"
#include "tables/t_guide_task_special_table.h"
#include "ui/choices/tab_group.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::Star {
namespace {

constexpr double GUIDE_DELAY = 1;

/// The text for a move's result code; none for an accepted move and for codes without one.
std::string resultText(int result) {
    // The result code is the index, so the order of the entries matters: 4 gives the NUMBERLIMITED
    // text, 8 the FULLPACK one, while 0, 6 and anything from 9 up give an empty string.
    constexpr const char* TEXTS[] = {nullptr,
                                     "TEXT_STAR_MAP_ERROR_NOHERO",
                                     "TEXT_STAR_MAP_ERROR_NOSW",
                                     "TEXT_STAR_MAP_ERROR_CANTDOTHAT",
                                     "TEXT_STAR_MAP_ERROR_NUMBERLIMITED",
                                     "TEXT_STAR_MAP_ERROR_ROLEMUSTDIE",
                                     nullptr,
                                     "TEXT_STAR_MAP_ERROR_SAMEHERO",
                                     "TEXT_STAR_MAP_ERROR_FULLPACK"};
    if (result < 0 || result >= std::ssize(TEXTS) || !TEXTS[result]) return "";
    return Util::textWithStringID(TEXTS[result]);
}

}  // namespace

/// A tab asked of options that the screen lacks is the formation tab.
StarMainView::StarMainView(StarMainArgs args)
    : View(std::string(STAR_MAIN_VIEW.name), FullScreen),
      _tabIndex(STAR_MAP),
      _isSceneOpen(args.isSceneOpen),
      _style(args.style >= 0 && args.style <= 5 ? args.style : 0),
      _askedTab(args.tabIndex) {}

// Defined here and not in the header, where GuideSlideView is only declared: destroying the
// unique_ptr needs the complete type.
StarMainView::~StarMainView() = default;

void StarMainView::initialize() {
    loadLayout("ui/new_star_scene.json");
    setModal(true);
    const bool totems = offersTotems();
    // The tab must be settled before the tab group is made, because the group is told to select it
    // below. With style 2, an asked totem tab leaves _tabIndex at STAR_MAP.
    if (_askedTab == TOTEM && totems) _tabIndex = TOTEM;
    _tabs = child("View/tabs")->add<TabGroup>(totems ? TabGroup::Names{"星阵", "图腾"} : TabGroup::Names{"星阵"});
    _tabs->setSelectedIndex(_tabIndex, false);
    _tabs->setCheckBoxClickFunc(makeHandle(&StarMainView::onClickTabGroup));
    addCommand<StarPanelCommand>();
    // The totem slots come with the default line-up, once per opening.
    if (totems) fw::getDataProxy<Totem::TotemDataProxy>().net().send34000();

    // Opened from a scene, the close button closes this view and the return button is hidden.
    // Otherwise the return button closes this view, and the close button runs the view list's own
    // closing instead.
    const auto close = child("View/BtnClose");
    const auto back = child("BtnReturn");
    if (_isSceneOpen) {
        onTap(close, &StarMainView::closeView);
        back->setVisible(false);
    } else {
        onTap(back, &StarMainView::closeView);
        close->setOnTap(makeHandle([] { GlobalViewCtl::closeMainStateViewList(); }));
    }
    // The twin closes only this view in both cases, so a guide's press never runs the list's
    // closing.
    _guidedClose = Util::addGuideTwin(*close, makeHandle(&StarMainView::closeView));
    addEventHandler(STAR_EVENT.UPDATE_MATRIX, &StarMainView::updateStarData);
    addEventHandler(STAR_EVENT.ERROR_INFO, &StarMainView::floatingWarning);
    // Bound after _tabs is made, since updateNoticeWidget asks it for the totem button.
    // CallNow::No keeps the last two from running the update while they are being bound.
    if (totems) {
        auto& model = fw::getDataProxy<Totem::TotemDataProxy>();
        bind(model.totemVo.totemPosList, [this] { updateNoticeWidget(); });
        bind(
            model.updatedTotem, [this] { updateNoticeWidget(); }, fw::CallNow::No);
        bind(
            model.compoundedTotem, [this] { updateNoticeWidget(); }, fw::CallNow::No);
    }
    initTabView();
    showGuide();
}

void StarMainView::finalize() {
    if (_formation) _formation->finalize();
    _formation.reset();
    if (_totem) _totem->finalize();
    _totem.reset();
    removeSlideGuideView();
}

bool StarMainView::offersTotems() const {
    return _style == 0 && Util::isSystemOpened(TOTEM_SYSTEM);
}

void StarMainView::onClickTabGroup(int index) {
    showTab(index);
}

void StarMainView::showTab(int index) {
    // Both tabs are hidden before the chosen one is shown, so the two are never visible together.
    if (_formation) _formation->setTabVisible(false);
    if (_totem) _totem->setTabVisible(false);
    _tabIndex = index;
    initTabView();
}

void StarMainView::initTabView() {
    const auto container = child("View/TabContainer");
    if (_tabIndex == TOTEM) {
        if (!_totem) {
            _totem = container->add<Totem::TotemTab>();
            // Making the totem tab by opening it also takes the notice mark off its button.
            UiFactory::handleNoticeWidget(_tabs->getBtnByIndex(TOTEM), false);
        }
        return _totem->setTabVisible(true);
    }
    if (!_formation) _formation = container->add<StarTabViewI>(*this, _style);
    _formation->setTabVisible(true);
}

void StarMainView::changeToTab2(int slot) {
    if (!offersTotems()) return;  // a race line-up shows totem slots on its board but has no totem tab
    if (_formation) _formation->setTabVisible(false);
    _tabIndex = TOTEM;
    _tabs->setSelectedIndex(TOTEM, false);
    // The slot is given to the constructor, so an existing totem tab cannot be pointed at it: the
    // old one is finalized and a new one takes its place.
    if (_totem) _totem->finalize();
    _totem = child("View/TabContainer")->add<Totem::TotemTab>(slot);
    _totem->setTabVisible(true);
    if (const auto button = _tabs->getBtnByIndex(TOTEM)) UiFactory::handleNoticeWidget(button, false);
}

void StarMainView::updateNoticeWidget() {
    const auto button = _style == 0 ? _tabs->getBtnByIndex(TOTEM) : nullptr;
    if (!button) return;
    const bool marked = !fw::getDataProxy<Totem::TotemDataProxy>().inlayedMaterialCanCommpound().empty();
    // The mark sits 10 and 8 short of the button's width and height: on a button of 120 by 60 it
    // is put at (110, 52).
    UiFactory::handleNoticeWidget(button, marked, pf::Vec2{button->width() - 10, button->height() - 8});
}

void StarMainView::updateStarData() {
    if (_tabIndex != STAR_MAP || !_formation) return;
    // The list comes first: it reads the fighters anew into _herosInfo, from which updateHeroModel
    // then builds the figures.
    _formation->updateHeroList();
    _formation->updateHeroModel();
    _formation->updateCurrLvlLimits();
}

void StarMainView::floatingWarning(int result) {
    if (result == 0) removeSlideGuideView();
    const std::string text = resultText(result);
    // A code other than 0 puts a figure that is still being dragged back where it started; 0
    // leaves it where it was dropped. Both end the drag.
    if (_tabIndex == STAR_MAP && _formation) _formation->clearCurrMoveModel(result != 0);
    prompts().toast(text);
}

void StarMainView::showGuide() {
    const auto task = TaskVo::getInstance().getMainTaskInfo();
    if (!task) return;
    const auto rows = tables::where(&tables::GuideTaskSpecial::cfg_task_id, task->taskid);
    if (rows.empty() || rows.front()->cfg_param_1 == 0) return;
    const tables::GuideTaskSpecial* row = rows.front();
    // The row and the place are looked up when the timer fires, not when it is set, so they follow
    // the tab and the line-up of that moment. cfg_param_1 is the hero's template id, cfg_param_2
    // the board place to drag him to.
    _guideTimer = after(GUIDE_DELAY, [this, row] {
        // A hero who already stands in the line-up starts no drag from his row: the lesson could never be followed,
        // and what it teaches is done, so it shows nothing, as for a hero who is not in the list.
        if (_tabIndex == STAR_MAP && _formation && _formation->isPlaced(row->cfg_param_1)) return;
        GuideInfo place{{}, std::to_string(row->cfg_param_2)};
        _slideGuide = std::make_unique<GuideSlideView>(getLayer(), getTargetItemByIndex(row->cfg_param_1),
                                                       getShangZhenBtn(place), *row);
    });
}

void StarMainView::removeSlideGuideView() {
    // The timer goes first, so that a guide still waiting for its delay does not appear
    // afterwards. Calling this again does no harm: an absent guide is skipped.
    _guideTimer.remove();
    if (_slideGuide) _slideGuide->finalize();
    _slideGuide.reset();
}

pf::WidgetPtr StarMainView::getTargetItemByIndex(int templateId) const {
    return _tabIndex == STAR_MAP && _formation ? _formation->getListItemByID(templateId) : nullptr;
}

pf::WidgetPtr StarMainView::getShangZhenBtn(const GuideInfo& info) const {
    return _tabIndex == STAR_MAP && _formation ? _formation->getPosList(info.paramNumber()) : nullptr;
}

pf::WidgetPtr StarMainView::getTotemItem(int slot) const {
    return _tabIndex == TOTEM && _totem ? _totem->getTotemItem(slot) : nullptr;
}

pf::WidgetPtr StarMainView::getMaterialCell(int index) const {
    return _tabIndex == TOTEM && _totem ? _totem->getMaterialCell(index) : nullptr;
}

StarMainView::Targets StarMainView::getGuideTargetByChildIndex(const GuideInfo& info) {
    const int param = info.paramNumber();
    // The one parameter serves as tab index, totem slot and material cell index. The guide picks
    // from this list by position, so an entry that is null for the current tab must still keep its
    // place.
    return getTargetListByIndexList(
        info, {_guidedClose, _tabs->getBtnByIndex(param), getTotemItem(param), getMaterialCell(param)});
}

}  // namespace gm::Star
