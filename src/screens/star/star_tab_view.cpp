/*
 * Shows the formation board with its hero list, figures and totem slots, and turns drags into
 * requests to move fighters. _herosInfo is the shared source: updateHeroList fills it, and the
 * list rows, the figures and the guide lookups read it, so it must be refreshed before the figures
 * are rebuilt. A drag from the list ends in endMoveModelCallback and one from the board in
 * endBoardDrag; both may ask about worn equipment, and both reach askChangeOnFight, which sends
 * the event. _active holds the places that take part in hits, figures and highlights, and
 * resetPosArr narrows it for beginners.
 */
#include "screens/star/star_tab_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/events/event.h"
#include "model/core/character_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/hero/hero_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/star/star_events.h"
#include "model/star/star_map_data_proxy.h"
#include "model/totem/totem_data_proxy.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "screens/star/star_hero_item.h"
#include "screens/star/star_main_view.h"
#include "screens/star/star_places.h"
#include "screens/totem/totem_item.h"
#include "tables/t_matrix_lv_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"
#include "ui/models/armature_ui.h"
#include "ui/models/effect.h"
#include "ui/tips/string_tip.h"
#include "ui/ui_factory.h"

namespace gm::Star {
namespace {

const pf::Vec2 LIST_MODEL_OFFSET{-110, -40};
// Figures stand at their place plus 3, from 5 for place 2 to 12 for place 9, and the totem slots
// at 10, so 20 lifts a dragged figure above them all.
constexpr int DRAGGED_Z = 20;
constexpr int LIST_MODEL_Z = 10;
constexpr double MODEL_STAGGER = 0.08;
constexpr int BEGINNER_LEVEL = 50;
// An opacity out of 255, which makes a closed place one fifth opaque.
constexpr int FADED = 51;
constexpr int TOTEM_SLOTS = 4;
constexpr double TOTEM_SCALE = 0.75;
constexpr double TOTEM_LINE_GAP = 4;
const pf::Vec2 TOTEM_HIGHLIGHT_AT{98, 50};

StarMapDataProxy& lineUp() {
    return fw::getDataProxy<StarMapDataProxy>();
}

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

/// The highest level needed by what the fighter wears, or none when it wears nothing.
std::optional<int> wornLevel(Id64 fighterId) {
    std::optional<int> highest;
    for (const auto& [slot, item] :
         fw::getDataProxy<Equipment::EquipmentDataProxy>().getEquipmentsByHeroId(fighterId)) {
        if (!item) continue;
        // An item without a level counts as 0, so a fighter who wears only such items gives 0 and
        // not none. endBoardDrag relies on the difference: none means that nothing is worn.
        highest = std::max(highest.value_or(0), Pack::CheckItem::checkLevel(item->templateId).value_or(0));
    }
    return highest;
}

/// The widget's own box: a box laid from its anchor point would be off by half a place, as the places are centred.
bool contains(const pf::WidgetPtr& widget, pf::Vec2 point) {
    return widget && widget->worldBox().contains(point);
}

}  // namespace

StarTabViewI::StarTabViewI(StarMainView& parent, int style) : _parent(parent), _style(style) {}

StarTabViewI::~StarTabViewI() = default;

void StarTabViewI::initialize() {
    Panel::initialize();
    setAnchor({0, 0});
    const auto board = pf::loadLayout("ui/new_star_map_scene.json");
    addChild(board, 1);
    setSize(board->size());
    _view = board->child<pf::Widget>("View");
    // Only the places that take fighters get an entry in _places, so at() must not be called with
    // 1 or 3. All of them start active.
    for (const int place : BOARD_PLACES) {
        _places[place].widget = _view->child<pf::Widget>(fmt::format("ImgPos{}", place));
        _active.push_back(place);
    }
    makeHeroList();
    _view->child<pf::Label>("LabTeamFight/LabFight")->setText("");

    _view->child<pf::Label>("raceTips")->setText("");
    updateNextLvlLimits();
    updateCurrLvlLimits();
    updateHeroList(true);
    updateHeroModel();

    // Needs the size set above, as the layer covers the whole tab. It is added at order 0, below
    // the board at 1.
    addBoardTouchLayer();

    auto& totems = fw::getDataProxy<Totem::TotemDataProxy>();
    _scope.bind(totems.totemVo.totemPosList, [this] { updateTotemSlots(); });
    _scope.bind(
        totems.updatedTotem, [this] { updateTotemSlots(); }, fw::CallNow::No);
    _scope.bind(
        totems.compoundedTotem, [this] { updateTotemSlots(); }, fw::CallNow::No);
    // Comes last because it reads the fighters and changes the place widgets and _active, all of
    // which are filled above. Figures still waiting on their timers then meet the narrowed _active
    // in createModel.
    resetPosArr();
}

/// The heroes beside the board, each dragged from the list onto a place.
void StarTabViewI::makeHeroList() {
    _list = Common::RowList<StarHeroItem>::addTo(
        *_view->child("list"), {.layout = "ui/new_star_map_hero.json",
                                .count = [this] { return std::ssize(_herosInfo); },
                                .fill =
                                    [this](StarHeroItem& item, int index) {
                                        // The list counts its rows from 1 and the vector from 0.
                                        const Hero::Fighter& fighter = _herosInfo.at(index - 1);
                                        item.show(fighter, fighter.position(_style) != 0);
                                    },
                                .setUp =
                                    [this](StarHeroItem& item) {
                                        // The handlers are set once for a row, while show() may
                                        // give the row another fighter later. They therefore read
                                        // item.fighter when the touch happens instead of keeping a
                                        // fighter of their own.
                                        item.handle->setCallbacks({
                                            .move = _scope.makeHandle([this, &item](pf::Vec2 point) {
                                                // The player's own row has no hero template, so no
                                                // figure follows the finger; the drop is still
                                                // handled.
                                                if (item.fighter && !item.fighter->isMe())
                                                    createModelCallback(item.fighter->hero()->templateId, point);
                                            }),
                                            .drop = _scope.makeHandle([this, &item](pf::Vec2 point) {
                                                if (item.fighter) endMoveModelCallback(point, *item.fighter);
                                            }),
                                            .cancel = _scope.makeHandle([this] { cancelListDrag(); }),
                                        });
                                    },
                                .gap = 4});
}

/// Takes the touches that begin on a figure of the board, to drag it to another place.
void StarTabViewI::addBoardTouchLayer() {
    auto touchLayer = pf::make<BoardTouchLayer>([this] { return _boardDrag.has_value(); });
    touchLayer->setAnchor({0, 0});
    touchLayer->setSize(size());
    // Only a touch on a standing figure passes the filter. Once a drag has begun, the layer's hit
    // test accepts any point, so the release is caught outside the board too.
    touchLayer->setTouchFilter([this](const pf::Touch& touch) { return modelHit(touch.position).has_value(); });
    touchLayer->setOnTouch(_scope.makeHandle([this](const pf::Touch& touch) { onBoardTouch(touch); }));
    touchLayer->setName("board_touch");
    addChild(touchLayer, 0);
}

void StarTabViewI::finalize() {
    // The scopes are reset before anything is taken down, so that no bound update, prompt answer
    // or waiting figure runs on a tab that is half gone.
    _scope.resetScope();
    _modelTimers.resetScope();
    removeHighlights();
    for (auto& [pos, item] : _totems) item->finalize();
    _totems.clear();
    if (_list) _list->finalize();
    _list.reset();
    releaseModels();
    if (_listModel) _listModel->finalize();
    lineUp().delTime = 0;
    _herosInfo.clear();
    removeFromParent();
}

int StarTabViewI::positionOf(const Hero::Fighter& fighter) const {
    const int server = fighter.position(_style);
    // The server's grid is four wide: its place 6 is board place 5, and its place 4 has no board
    // place, so it gives 0 and is logged. Server place 0 means that the fighter is not on the
    // line-up and gives 0 without a log line.
    const int board = serverPos2StartPos(server);
    // A place that the board does not show is not trusted to any place that it does.
    if (server != 0 && board == 0) {
        pf::log("StarTabView", fmt::format("the line-up puts a fighter on the unknown place {}", server));
    }
    return board;
}

void StarTabViewI::updateNextLvlLimits() {
    _nextLimit = Util::getCharacterVO().getStarMapLimit().value_or(1);
    // The nearest level above the player's that allows a count of its own; of two rows for one level, the later.
    const int level = Util::getCharacterLevel();
    const tables::MatrixLv* next = nullptr;
    for (const auto* row : tables::all<tables::MatrixLv>()) {
        // For a player of level 30 and rows of levels 35, 32 and 40, 35 is taken first, 32
        // replaces it and 40 fails the test. A row of level 30 itself is passed over, as its count
        // already applies.
        if (row->level > level && (!next || row->level <= next->level)) next = row;
    }
    const auto tips = _view->child<pf::Label>("LabelTips");
    if (!next) return tips->setText(" ");
    tips->setText(Util::textWithStringID("TEXT_STAR_MAP_TIPS", {next->level, next->matrix_num}));
}

void StarTabViewI::updateCurrLvlLimits() {
    _currLimit = lineUp().getInStarCount(_style);
    const auto label = _view->child<pf::Label>("LabelLimits");
    double noticeX = 145;
    if (_style == 0) {
        label->setText(Util::textWithStringID("TEXT_STAR_MAP_LIMITS", {_currLimit, _nextLimit}));
    } else {
        const std::string race = Context::getRaceNameByType(_style);
        label->setText(fmt::format("只有{}英雄可以上阵({}/{})", race, _currLimit, _nextLimit));
        // size() counts bytes, so the mark moves right by 5 for each byte of the race's name: a
        // name of 6 bytes puts it at 240 + 30 = 270.
        noticeX = 240 + 5 * static_cast<double>(race.size());
    }
    // The mark tells that there is room for another fighter, but only once the limit is above 3: 4
    // of 5 is marked, 2 of 3 is not.
    UiFactory::handleNoticeWidget(label, _nextLimit > 3 && _currLimit < _nextLimit, pf::Vec2{noticeX, 17});
}

void StarTabViewI::updateHeroList(bool isRebuild) {
    // The sort works on the proxy's own heroes, so it has to run before the list is read from
    // them.
    character().sortUserHeros(_style);
    _herosInfo = fw::getDataProxy<Hero::HeroDataProxy>().getFighterListByRace(_style, _style == 0);
    if (isRebuild) {
        _list->reload(1);
    } else {
        _list->refresh();
    }
}

void StarTabViewI::releaseModels() {
    for (auto& [number, place] : _places) {
        if (place.model) place.model->finalize();
        // The place's widget stays; only what stood on it is forgotten. The model pointer, not the
        // id, tells an empty place, because the player's own figure also has an empty id.
        place.model.reset();
        place.fighterId = {};
        place.race = 0;
    }
}

void StarTabViewI::updateHeroModel() {
    // Without this, a figure scheduled by the last build could be created after releaseModels and
    // show a line-up that is no longer current.
    _modelTimers.resetScope();  // drops the models still waiting from the last build
    releaseModels();
    // A reference into the proxy, so each addition changes the shared value. The heroes appear
    // after 0.08, 0.16, 0.24 and so on, and the value must go back to 0 below, or the next build
    // would start late.
    double& delay = lineUp().delTime;
    for (const Hero::Fighter& fighter : _herosInfo) {
        const int place = positionOf(fighter);
        // Leaves out 0, the fighters who are not on the board, and place 1. Place 3 passes here
        // but is refused by createModel, since it is not in _active.
        if (place < 2 || place > 9) continue;
        if (fighter.isMe()) {
            // The player's figure is built at once, with an empty id and race -1. Other methods
            // know the player by that -1.
            const auto model = Util::getCharacterVO().getCharacterArmatureName().value_or("");
            createModel(place, model, {}, -1);
            continue;
        }
        const auto* kind = Util::getHeroInfo(fighter.hero()->templateId);
        if (!kind) continue;
        delay += MODEL_STAGGER;
        _modelTimers.after(delay, [this, place, model = kind->model, id = fighter.heroId(), race = kind->race] {
            createModel(place, model, id, race);
        });
    }
    delay = 0;

    const int power = character().getTeamEstimate(_style > 0, _style);
    _view->child<pf::Label>("LabTeamFight/LabFight")->setText(std::to_string(power));
    // The first build only stores the power, so opening the tab announces no change. Later, going
    // from 1200 to 1350 reports 1350 and a gain of 150.
    if (_shownPower && *_shownPower != power) prompts().powerChange(power, power - *_shownPower);
    _shownPower = power;
}

void StarTabViewI::createModel(int boardPlace, const std::string& model, Id64 fighterId, int race) {
    const auto found = _places.find(boardPlace);
    // Checked again here because a staggered figure arrives later than it was scheduled, and
    // resetPosArr may have closed its place meanwhile.
    if (found == _places.end() || std::ranges::find(_active, boardPlace) == _active.end()) return;
    Place& place = found->second;
    if (place.model) place.model->finalize();
    // The order rises with the place number, so figures on later places are drawn in front of
    // those on earlier ones.
    place.model = Common::ArmatureUI::addTo(
        *_view, {.position = place.widget->position() + place.widget->size().center(), .zOrder = boardPlace + 3});
    place.model->loadFromArmatureName(model);
    place.model->setName(fmt::format("model_{}", boardPlace));
    place.fighterId = fighterId;
    place.race = race;
}

std::optional<int> StarTabViewI::dropHit(pf::Vec2 point) const {
    // Goes through _active and not all of _places, so a place closed to beginners never takes a
    // drop.
    for (const int place : _active) {
        if (contains(_places.at(place).widget, point)) return place;
    }
    return std::nullopt;
}

std::optional<int> StarTabViewI::modelHit(pf::Vec2 point) const {
    for (const int place : _active) {
        const Place& each = _places.at(place);
        // Tests a box that belongs to the place, not to the figure, so the area that answers stays
        // put while the figure is dragged away.
        if (each.model && contains(each.widget->child<pf::Widget>("SizeModel"), point)) return place;
    }
    return std::nullopt;
}

void StarTabViewI::setSelectedImageState(pf::Vec2 point) {
    const auto selected = _view->child("ImgSelected");
    const auto place = dropHit(point);
    selected->setVisible(place.has_value());
    if (place)
        selected->setPosition(_places.at(*place).widget->position() + _places.at(*place).widget->size().center());
}

void StarTabViewI::createModelCallback(int templateId, pf::Vec2 point) {
    // Called for each reported move of a list drag: the figure is made anew at the finger every
    // time, so the one before must be finalized first.
    if (_listModel) _listModel->finalize();
    const auto* kind = Util::getHeroInfo(templateId);
    _listModel = Common::ArmatureUI::addTo(
        *_view, {.position = _view->toLocal(point) + LIST_MODEL_OFFSET, .zOrder = LIST_MODEL_Z});
    _listModel->loadFromArmatureName(kind ? kind->model : "");
    // The list must not scroll or bounce while one of its rows is dragged. cancelListDrag turns
    // both on again, so each way of ending the drag has to pass through it.
    _list->setDirection(pf::ScrollDirection::None);
    _list->setBounces(false);
    setSelectedImageState(point);
}

void StarTabViewI::cancelListDrag() {
    if (_listModel) _listModel->finalize();
    _listModel.reset();
    _list->setDirection(pf::ScrollDirection::Vertical);
    _list->setBounces(true);
    _view->child("ImgSelected")->setVisible(false);
}

void StarTabViewI::endMoveModelCallback(pf::Vec2 point, const Hero::Fighter& fighter) {
    // Runs before any of the returns below, so the list scrolls again and the figure goes even
    // when the drop is refused or misses the board.
    cancelListDrag();
    const auto place = dropHit(point);
    // Only the ordinary line-up, style 0, refuses a hero under contract, and it says so wherever
    // he is dropped, even off the board.
    if (_style == 0 && fighter.contractOwner().low > 0) return prompts().toast("该英雄已被签约，无法上阵");
    if (!place) return;
    const Place& target = _places.at(*place);
    std::optional<Id64> occupant;
    // The model decides whether someone stands there. For the player's own figure the occupant is
    // set but holds an empty id, which differs from no occupant.
    if (target.model) occupant = target.fighterId;
    askWithEquipmentCheck(fighter.heroId(), *place, occupant, fighter.level());
}

void StarTabViewI::askWithEquipmentCheck(Id64 heroId, int boardPlace, std::optional<Id64> occupant, int incomingLevel) {
    const std::optional<int> level = occupant ? wornLevel(*occupant) : std::nullopt;
    // The question is asked only if the replaced fighter wears something that needs a higher level
    // than the newcomer has. Gear of level 40 against a hero of level 35 asks first; against level
    // 40 or more, or with nothing worn, the move is sent directly.
    if (!level || *level <= incomingLevel) return askChangeOnFight(heroId, boardPlace);
    prompts().confirm({.text = Util::textWithStringID("TEXT_STAR_MAP_EQUIPPING_CHANGED"),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = _scope.makeHandle([this, heroId, boardPlace](const Answer& answer) {
                           if (answer.button == 1) askChangeOnFight(heroId, boardPlace);
                       }),
                       .title = ""});
}

void StarTabViewI::onBoardTouch(const pf::Touch& touch) {
    switch (touch.phase) {
        case pf::TouchPhase::Began: {
            const auto place = modelHit(touch.position);
            if (!place) return;
            const auto& model = _places.at(*place).model;
            // Keeps the order and position from before the lift, which clearCurrMoveModel needs to
            // put the figure back.
            _boardDrag = BoardDrag{*place, touch.position, model->zOrder(), model->position()};
            model->setZOrder(DRAGGED_Z);
            return;
        }
        case pf::TouchPhase::Moved: {
            const std::int64_t frame = pf::Engine::current().frameCount();
            // At most one move is applied per frame. A skipped one is not lost, since point
            // changes only with an applied move: after x = 110, a skipped 115 and then 130 in the
            // next frame, the figure moves by 20.
            if (!_boardDrag || std::exchange(_lastBoardMoveFrame, frame) == frame) return;
            const auto& model = _places.at(_boardDrag->place).model;
            model->setPosition(model->position() + (touch.position - _boardDrag->point));
            _boardDrag->point = touch.position;
            return setSelectedImageState(touch.position);
        }
        case pf::TouchPhase::Ended:
            if (_boardDrag) endBoardDrag(touch.position);
            return;
        case pf::TouchPhase::Cancelled:
            // A cancelled touch is no drop: nothing is asked, and the model goes back down rather than stay raised.
            _view->child("ImgSelected")->setVisible(false);
            return clearCurrMoveModel(true);
    }
}

void StarTabViewI::endBoardDrag(pf::Vec2 point) {
    _view->child("ImgSelected")->setVisible(false);
    const Place& dragged = _places.at(_boardDrag->place);
    // Copied out because askChangeOnFight ends the drag, and the prompt below may be answered long
    // after this method has returned.
    const Id64 fighterId = dragged.fighterId;
    if (contains(_view->child<pf::Widget>("ImgBg"), point)) {
        const auto place = dropHit(point);
        // On the board's background, only another open place asks for a move. The figure's own
        // place, the ground between places, or a locked board sends it back to where it started.
        if (place && *place != _boardDrag->place && !_locked) return askChangeOnFight(fighterId, *place);
        return clearCurrMoveModel(true);
    }
    // From here on the figure was dropped outside the board, which means taking it off the
    // line-up. Race -1 is the player, who has to stay.
    if (dragged.race == -1) {
        prompts().toast(Util::textWithStringID("TEXT_STAR_MAP_ERROR_ROLEMUSTDIE"));
        return clearCurrMoveModel(true);
    }
    // A fighter who wears nothing leaves without a question. Otherwise the drag stays open while
    // the prompt is up, so that a refusal can still put the figure back.
    if (!wornLevel(fighterId)) return askChangeOnFight(fighterId, 0);
    prompts().confirm({.text = Util::textWithStringID("TEXT_STAR_MAP_EQUIPPING_CHANGED"),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = _scope.makeHandle([this, fighterId](const Answer& answer) {
                           if (answer.button == 1) return askChangeOnFight(fighterId, 0);
                           clearCurrMoveModel(true);
                       }),
                       .title = ""});
}

void StarTabViewI::askChangeOnFight(Id64 heroId, int boardPlace) {
    // Board places become server places here: 7 is sent as 9. Place 0 stays 0 and takes the
    // fighter off the line-up. Nothing in _herosInfo changes here; the board is rebuilt when the
    // matrix update arrives.
    fw::sendStateEvent(STAR_EVENT.MOVE_MATRIX, {heroId, starPos2ServerPos(boardPlace), _style});
    _boardDrag.reset();
}

void StarTabViewI::clearCurrMoveModel(bool isRestorePos) {
    // Can be called with no drag going on, as the result of a move that began in the list also
    // arrives here.
    if (!_boardDrag) return;
    Place& place = _places.at(_boardDrag->place);
    if (place.model) {
        if (isRestorePos) place.model->setPosition(_boardDrag->start);
        place.model->setZOrder(_boardDrag->zOrder);
    }
    _boardDrag.reset();
}

void StarTabViewI::resetPosArr() {
    // The lesson board is for players below level 50 with at most two fighters in the list; for
    // all others every place stays open.
    if (_herosInfo.size() > 2 || Util::getCharacterLevel() >= BEGINNER_LEVEL) return;
    int mine = 0;
    for (const Hero::Fighter& fighter : _herosInfo) {
        if (fighter.isMe()) mine = positionOf(fighter);
    }
    _active = {2};
    // Place 2 is always open, and the player's own place as well if he stands elsewhere. With the
    // player on 5, _active is 2 and 5, and places 4, 6, 7, 8 and 9 are faded.
    if (mine != 0 && mine != 2) _active.push_back(mine);
    for (int place = 4; place <= 9; ++place) {
        const bool active = std::ranges::find(_active, place) != _active.end();
        const auto& widget = _places.at(place).widget;
        widget->setOpacity(active ? 255 : FADED);
        widget->child("Image")->setOpacity(active ? 255 : FADED);
    }
    // Stops endBoardDrag from moving a figure between places; drops from the list onto the open
    // places still work.
    _locked = true;
}

void StarTabViewI::setTabVisible(bool visible) {
    setVisible(visible);
    // Off the screen as well, so that a hidden tab takes no touches.
    setPosition(visible ? pf::Vec2{0, 0} : pf::Vec2{-9999, -9999});
    // The power is computed afresh on showing, since it may have changed while the tab was hidden.
    // Before the first build there is none to show.
    if (visible && _shownPower) {
        _view->child<pf::Label>("LabTeamFight/LabFight")
            ->setText(std::to_string(character().getTeamEstimate(_style > 0, _style)));
    }
}

pf::WidgetPtr StarTabViewI::getListItemByID(int templateId) const {
    for (int index = 1; index <= std::ssize(_herosInfo); ++index) {
        const Hero::Fighter& fighter = _herosInfo[index - 1];
        if (!fighter.isMe() && fighter.hero()->templateId == templateId) return _list->getItemByIndexII(index);
    }
    return nullptr;
}

bool StarTabViewI::isPlaced(int templateId) const {
    const auto hero = std::ranges::find_if(_herosInfo, [&](const Hero::Fighter& fighter) {
        return !fighter.isMe() && fighter.hero()->templateId == templateId;
    });
    // Any position other than 0 counts, even one that the board cannot show.
    return hero != _herosInfo.end() && hero->position(_style) != 0;
}

pf::WidgetPtr StarTabViewI::getPosList(int boardPlace) const {
    // Places 1 and 3, and those closed to a beginner, give null, so a guide is not pointed at a
    // place that takes no drop.
    if (std::ranges::find(_active, boardPlace) == _active.end()) return nullptr;
    return _places.at(boardPlace).widget;
}

/// The slots stand beside the board at the layout's marks, slot 1 at the top, and a little smaller: at the four
/// corners of the board they would cover its outer places. They show only while the totems are open.
void StarTabViewI::updateTotemSlots() {
    if (!Util::isSystemOpened(SYSTEM_ID::TOTEM)) return;
    const auto& slots = fw::getDataProxy<Totem::TotemDataProxy>().totemVo.totemPosList();
    for (const auto& [pos, record] : slots) {
        if (pos < 1 || pos > TOTEM_SLOTS) continue;
        auto& item = _totems[pos];
        // A slot's widget is made on its first record and kept; later updates only give it new
        // data and state. Records outside 1 to 4 were skipped above, as the layout's marks are
        // read by slot number.
        if (!item) {
            item = std::make_unique<Totem::TotemItem>();
            item->setPos(pos);
            item->widget()->setName(fmt::format("totem_{}", pos));
            item->widget()->setScale(TOTEM_SCALE);
            item->widget()->setAnchor({0.5, 0.5});
            item->widget()->setPosition(_view->child(fmt::format("totemAt{}", pos))->position());
            _view->addChild(item->widget(), 10);
            item->setClickFunc([this](Totem::TotemItem& touched) { onTouchTotem(touched); });
            besideThePicture(*item);
        }
        item->setData(record);
        item->setState(record.state);
    }
}

/// The board's slots have no buttons: the name and the level stand in their room beside the picture, one above the
/// other.
void StarTabViewI::besideThePicture(Totem::TotemItem& item) {
    const auto name = item.labelName();
    const auto level = item.labelLv();
    const double middle = item.root()->child("picture")->y();
    // Read before the anchors change, because moving the name's anchor would shift its left edge.
    // The name's anchor edge is then put 2 above the picture's middle and the level's 2 below it,
    // which makes the gap of 4.
    const double left = name->boundingBox().x;
    name->setAnchor({0, 0});
    name->setPosition(left, middle + TOTEM_LINE_GAP / 2);
    level->setAnchor({0, 1});
    level->setAlignment(pf::HAlign::Left);
    level->setPosition(left, middle - TOTEM_LINE_GAP / 2);
}

void StarTabViewI::onTouchTotem(Totem::TotemItem& item) {
    // A slot that is not active, or has no totem, leads to the totem tab for that slot. The guide
    // goes first, since it points at widgets of the tab that is about to be hidden.
    if (item.state() != Totem::TOTEM_STATE::ACTIVED || !item.data()) {
        _parent.removeSlideGuideView();
        return _parent.changeToTab2(item.pos());
    }
    const auto* totem = tables::find(&tables::TotemTemplate::template_id, item.data()->totem_id);
    const auto* type = totem ? tables::find(&tables::TotemType::id, totem->type) : nullptr;
    if (!type) return;
    Common::StringTip::show(*item.root(), {.title = type->name,
                                           .content = totem->effectStr,
                                           .hideCallback = _scope.makeHandle([this] { removeHighlights(); })});
    // Clears the marks of a totem touched before. The new ones are added only after the tip is
    // shown, so if that closes an earlier tip, its hide callback cannot remove them.
    removeHighlights();
    for (const int place : _active) {
        Place& each = _places.at(place);
        // Marks the figures of the race that the totem's type names. The player, with race -1, is
        // marked for every type.
        if (!each.model || (each.race != -1 && each.race != type->race)) continue;
        each.highlight = Plugin::Effect::addTo(*each.widget, "30013", TOTEM_HIGHLIGHT_AT);
        each.highlight->play(-1);
    }
}

void StarTabViewI::removeHighlights() {
    for (auto& [number, place] : _places) {
        if (place.highlight) place.highlight->finalize();
        place.highlight.reset();
    }
}

Totem::TotemItem* StarTabViewI::totemItem(int pos) const {
    const auto found = _totems.find(pos);
    return found == _totems.end() ? nullptr : found->second.get();
}

std::vector<int> StarTabViewI::highlightedPlaces() const {
    std::vector<int> lit;
    for (const auto& [number, place] : _places) {
        if (place.highlight) lit.push_back(number);
    }
    return lit;
}

std::optional<Id64> StarTabViewI::fighterOn(int boardPlace) const {
    const auto found = _places.find(boardPlace);
    // The model is tested and not the id: the player's figure returns an empty id, while an empty
    // place returns none.
    if (found == _places.end() || !found->second.model) return std::nullopt;
    return found->second.fighterId;
}

}  // namespace gm::Star
