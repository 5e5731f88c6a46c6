/*
 * Builds and redraws an embeddable strip: one shown member, its six equipment cells and a row of
 * heads. Redraws start from `_shown`: a new list, a tapped head or a data push replaces it first,
 * then the info, the cells or the model stage are drawn from it, and the host hears of it through
 * `notify`. `_heroListData` backs the row; its positions count from 1 and stay put until
 * `setHeroData` replaces the list, because a member who leaves becomes an empty entry.
 * `initialize` must run before the drawing methods, since it creates the widgets, the cells and
 * the stage they use.
 */
#include "screens/hero/hero_info_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/pack/pack_events.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "protocol/p10.pb.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_model_stage.h"
#include "screens/hero/hero_texts.h"
#include "tables/t_partner_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/lists/circle_list_view.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Common {
namespace {

constexpr char LAYOUT[] = "ui/new_hero_info_view.json";
constexpr pf::Size HEAD_LIST_SIZE{372, 96};
constexpr pf::Size HEAD_SIZE{88, 90};
// Wait between a new list and the marker on the shown head. A tapped head gets its marker at once.
constexpr double MARKER_DELAY = 0.7;
// Measured from the centre of the name's box, so the icon moves with the name.
constexpr double TYPE_ICON_LEFT = 96;
constexpr double OUT_OF_VIEW_X = -10000;

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

// The player's head is drawn from career and sex, a hero's from its template. `hero()` is
// dereferenced only once `isMe` is ruled out, a test the level text and the dismissal question
// repeat.
std::shared_ptr<Util::UIHeroIcon> headOf(const Hero::Fighter& member) {
    const CharacterVO& player = Util::getCharacterVO();
    if (member.isMe()) return pf::make<Util::UIHeroIcon>(CareerSex{player.career, player.sex});
    return pf::make<Util::UIHeroIcon>(member.hero()->templateId);
}

/// A head of the strip's row: the cell background "cellBg", which takes the touches, and the hero head in it.
struct HeroHeadItem {
    // The child's name is relied on elsewhere: `buildHeadList` hangs the tap on "cellBg" and
    // `fillHead` puts the head into it.
    static pf::WidgetPtr getDefaultItem() {
        auto item = pf::make<pf::Panel>();
        item->setSize(HEAD_SIZE);
        auto background = Util::addCentred<pf::Image>(*item, "common_gezi.png");
        background->setName("cellBg");
        return item;
    }
};

}  // namespace

// Only stores its arguments. `initialize` later passes the list and the id through `setHeroData`,
// once there are widgets to draw on.
HeroInfoView::HeroInfoView(std::vector<Hero::Fighter> heroes, std::optional<Id64> heroId, bool highlight)
    : View(std::string(VIEW_NAME)), _givenId(heroId), _highlight(highlight) {
    _heroListData.assign(heroes.begin(), heroes.end());
}

// Defined here because the header only forward-declares `HeroModelStage`, and the `unique_ptr`
// member needs the complete type to delete it.
HeroInfoView::~HeroInfoView() = default;

void HeroInfoView::initialize() {
    View::initialize();
    widgetFromJsonFile(LAYOUT);
    // A position or parent given before the layer existed was only stored, and takes effect here.
    // A layer that already has a parent is not added again.
    setPos(_position);
    if (_parent && !getLayer()->parent()) _parent->addChild(getLayer(), _depth);
    const auto upper = child("ImgUp");
    // The type icon, the stage and the cell widgets must exist before `setHeroData` below, whose
    // redraws use them without a null check.
    _typeIcon = upper->add<Util::UIHeroTypeIcon>();
    _stage = std::make_unique<HeroModelStage>(upper, *this);
    for (int position = 1; position <= 6; ++position) {
        EquipCell& cell = _cells[position - 1];
        cell.position = position;
        cell.widget = child(fmt::format("ImgUp/ImgCell{}", position));
        cell.widget->setTouchEnabled(true);
        onTap(cell.widget, [this, position] { onClickEquipCell(position); });
    }
    onTap("ImgUp/BtnFire", &HeroInfoView::onClickFireBtn);
    onTap("ImgUp/skillProImg", [this] {
        // The player, and a hero without an ability row, have no attack type to read, so 1 is
        // passed for them.
        const auto* row = _shown.isMe() ? nullptr : _shown.hero()->abilitytpl;
        SKILL_PROFICIENT_VIEW.open({heroes().getHeroMinSkillLevel(_shown.id()), row ? row->attack_type : 1});
    });
    // Comes after the stage is built, because several handlers dereference `_stage` directly.
    addEventHandlers();
    std::vector<Hero::Fighter> given;
    for (const auto& member : _heroListData) given.push_back(member.value_or(Hero::Fighter()));
    setHeroData(std::move(given), _givenId);
    // The row is built after the list is set, so the first `setHeroData` runs with `_heads` still
    // null. The delayed marker finds the row in place.
    buildHeadList();
}

void HeroInfoView::addEventHandlers() {
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &HeroInfoView::onUpdateItemInfo);
    addEventHandler(GLOBAL_EVENT.HEROS_UPDATE_INFO, &HeroInfoView::onUpdateHeroData);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &HeroInfoView::onUpdateRoleData);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_BATTLE_ATTRIBUTE_INFO, &HeroInfoView::onUpdateRoleData);
    addEventHandler(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW, [this](const FashionPreview& preview) {
        _stage->onFashionPrewData(preview.prewType, preview.model);
    });
    addEventHandler(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW_RECOVER,
                    [this](int kind) { _stage->cancelFashionPrewData(kind, _shown); });
    addEventHandler(GLOBAL_EVENT.SET_FRIEND_DETAIL_INFO, [this] { _stage->onSpouseDetails(_shown); });
    addEventHandler(HEROS_EVENT.HEROS_DISMISS_RESPOND, &HeroInfoView::onDismissHeroRes);
    addEventHandler(HEROS_EVENT.HEROS_EVOLUTION_RESPOND,
                    [this](const p17::sc_17011& answer) { _stage->onEvolutionHeroRes(answer.result()); });
}

void HeroInfoView::finalize() {
    // The flag lets the teardown run once; a second call returns here. The checks below cover a
    // view released before `initialize` created its parts.
    if (std::exchange(_released, true)) return;
    if (_stage) _stage->release();
    // The timer's callback uses `this`, so it must not fire after the release.
    _markerTimer.invalidate();
    if (_heads) _heads->finalize();
    if (_stars) _stars->finalize();
    if (getLayer()) getLayer()->removeFromParent();
}

// Works before or after `initialize`: without a layer the parent is only remembered. A layer that
// is already attached stays where it is, and only the stored values change.
void HeroInfoView::setViewParent(pf::NodePtr parent, int depth) {
    _parent = std::move(parent);
    _depth = depth;
    if (getLayer() && !getLayer()->parent()) _parent->addChild(getLayer(), depth);
}

void HeroInfoView::setPos(pf::Vec2 position) {
    _position = position;
    if (getLayer()) getLayer()->setPosition(position);
}

// Passes `_shown` as it stands now, so callers update it first. Without a callback, as during
// `initialize`, nothing happens.
void HeroInfoView::notify(HeroEventType kind, const Pack::ItemPtr& equip, std::optional<int> cell) {
    if (_callback) _callback(kind, _shown, equip, cell);
}

// The list and the shown member.

void HeroInfoView::setHeroData(std::vector<Hero::Fighter> heroes, std::optional<Id64> heroId) {
    _heroListData.assign(heroes.begin(), heroes.end());
    _shownIndex = 0;
    bool found = false;
    // Positions count from 1, and 0 means no match. For a list of player, A and B and the id of B,
    // `_shownIndex` ends as 3. The loop does not stop at a hit, so of two entries with the same id
    // the later one wins; without an id it does not run at all.
    for (int index = 1; heroId && index <= memberCount(); ++index) {
        if (_heroListData[index - 1] && _heroListData[index - 1]->id() == *heroId) {
            _shown = *_heroListData[index - 1];
            _shownIndex = index;
            found = true;
        }
    }
    // The heads are drawn afresh: none keeps the old marker until the timer places it.
    clearMarker();
    // With no match the row starts at its first head, as 1 is the lowest position.
    if (_heads) _heads->reload(std::max(1, _shownIndex));
    // An id outside the list keeps the member shown before; a fresh strip shows the first.
    const bool keepShown = heroId && _hasShown;
    if (!found && !keepShown && !_heroListData.empty() && _heroListData.front()) _shown = *_heroListData.front();
    // Set only after the choice above: on the first call an unknown id must fall back to the first
    // member, because `_shown` holds nothing yet.
    _hasShown = true;
    updateHeroInfo();
    updateHeroEquips();
    _stage->refreshArmature(_shown);
    restartMarkerTimer();
}

// An id that is not found leaves `_shown` and `_shownIndex` alone, and the same member is simply
// drawn again.
void HeroInfoView::setHeroById(Id64 id) {
    for (int index = 1; index <= memberCount(); ++index) {
        if (_heroListData[index - 1] && _heroListData[index - 1]->id() == id) {
            _shown = *_heroListData[index - 1];
            _shownIndex = index;
        }
    }
    updateHeroInfo();
    updateHeroEquips();
    refreshHeroList();
    _stage->refreshArmature(_shown);
}

void HeroInfoView::refreshHeroList() {
    if (_heroListData.empty()) return;
    // The first entry stands for the player and is refetched as such; the others are looked up by
    // id below.
    _heroListData.front() = heroes().getCharacterInfo();
    for (std::size_t index = 1; index < _heroListData.size(); ++index) {
        if (!_heroListData[index]) continue;
        const HeroPtr current = heroes().getHeroById(_heroListData[index]->id());
        // A hero missing from the roster leaves an empty entry instead of being erased. Erasing
        // would shift the later positions, and `_shownIndex`, `_markedIndex` and the row's items
        // would then point at other members.
        _heroListData[index] = current ? std::optional(Hero::Fighter(current)) : std::nullopt;
    }
    // A member that has left keeps its head's last picture.
    if (_heads && _heads->isInited())
        _heads->refresh([this](pf::Widget& item, int index) {
            if (_heroListData.at(index - 1)) fillHead(item, index);
        });
}

void HeroInfoView::onUpdateHeroData() {
    const HeroPtr current = _shown.isMe() ? nullptr : heroes().getHeroById(_shown.id());
    // The pushed data replaces the old copy. When the shown hero is no longer in the roster, the
    // strip falls back to the player.
    _shown = current ? Hero::Fighter(current) : heroes().getCharacterInfo();
    updateHeroInfo();
    refreshHeroList();
    _stage->refreshArmature(_shown);
}

void HeroInfoView::onUpdateRoleData() {
    // Player pushes matter here only while the player is shown; for a hero they are dropped before
    // any redraw.
    if (!_shown.isMe()) return;
    _shown = heroes().getCharacterInfo();
    updateHeroInfo();
    refreshHeroList();
    _stage->refreshArmature(_shown);
}

void HeroInfoView::setHeroCoupleArmatureView(bool couple) {
    _stage->setCouple(couple, _shown);
}

// The shown member's information.

void HeroInfoView::updateHeroInfo() {
    const auto name = child<pf::Label>("ImgUp/LabHeroName");
    name->setText(_shown.name());
    name->setTextColor(UIStyle::qualityColor(_shown.quality()));
    child<pf::Label>("ImgUp/LabLvl")
        ->setText(_shown.isMe() ? fmt::format("Lv.{}", _shown.level()) : Hero::levelAgainstCap(*_shown.hero()));
    child<pf::Label>("ImgUp/LabRace")->setText(Context::getRaceName(_shown.race()));
    child<pf::Label>("ImgUp/LabFightVal")->setText(std::to_string(_shown.estimate()));
    showMastery();
    _typeIcon->setHeroType(_shown.style());
    // Read after `setText`, since the box follows the text. A box at x 200 with width 100 has its
    // centre at 250, which puts the icon at 250 - 96 = 154.
    const auto nameBox = name->boundingBox();
    _typeIcon->setPosition(nameBox.x + nameBox.width / 2 - TYPE_ICON_LEFT, nameBox.y + nameBox.height / 2);
    // The old stars are taken down first, because a new widget is made on each redraw and they
    // would otherwise pile up.
    if (_stars) _stars->finalize();
    _stars = child("ImgUp")->add<Util::UIStar>(_shown.star());
    _stars->setOpen(_shown.star());
    _stars->centreOn(child("ImgUp/stars")->position());
    child("ImgUp/ImgOnFight")->setVisible(_shown.position() != 0);
    showStatus();
    // A hero can be dismissed only when idle in every respect: not placed, with no contracts of
    // its own, not contracted to an owner and not working. The player never can.
    const bool dismissable = !_shown.isMe() && _shown.position() == 0 && _shown.contractList().empty() &&
                             _shown.contractOwner().low == 0 && !_shown.isWorking();
    const auto fire = child("ImgUp/BtnFire");
    Util::setShown(fire, dismissable);
    // Sent last, so a host that reads the view from its callback finds the new information already
    // drawn.
    notify(HeroEventType::updateHero);
}

void HeroInfoView::showMastery() {
    const auto badge = child("ImgUp/skillProImg");
    Util::setShown(badge, !_shown.isMe());
    // The grey picture from the previous redraw goes first, also when the player is shown next and
    // the method returns early.
    if (_masteryGrey) _masteryGrey->removeFromParent();
    _masteryGrey.reset();
    if (_shown.isMe()) return;
    const int level = heroes().getHeroMinSkillLevel(_shown.id());
    child<pf::Label>("ImgUp/skillProImg/numbg/level")->setText(std::to_string(level));
    // At level 0 the number is hidden and a grey picture covers the badge; from level 1 on the
    // number shows alone.
    child("ImgUp/skillProImg/numbg")->setVisible(level > 0);
    if (level == 0) {
        _masteryGrey = Util::addCentred<pf::Image>(*badge, "jinengjitong.png");
        _masteryGrey->setGrey(true);
    }
}

void HeroInfoView::showStatus() {
    const auto status = child<pf::Label>("ImgUp/LabOnSign");
    const auto background = child("ImgUp/ImgBgDown2");
    std::string text;
    // The first match wins. Being contracted to an owner is shown whatever the position; holding
    // contracts and working are shown only at position 0. With none of them the text is empty and
    // its background is hidden.
    if (_shown.contractOwner().low > 0) {
        text = "被" + Hero::contractOwnerName(_shown.contractOwner()) + "签约";
    } else if (!_shown.contractList().empty() && _shown.position() == 0) {
        text = "契约主";
    } else if (_shown.isWorking() && _shown.position() == 0) {
        text = "正在打工";
    }
    status->setText(text);
    background->setVisible(!text.empty());
}

// The six cells.

void HeroInfoView::updateHeroEquips() {
    // All cells are emptied first, so a piece taken off, or worn by the member shown before,
    // leaves no item or icon behind.
    for (EquipCell& cell : _cells) {
        cell.item.reset();
        cell.widget->removeChildByName("icon");
    }
    const auto worn = fw::getDataProxy<Equipment::EquipmentDataProxy>().getEquipmentsByHeroId(_shown.heroId());
    for (const auto& [slot, item] : worn) {
        // The sub-type picks the cell: 3 goes to `_cells[2]`. Values outside 1 to 6 have no cell
        // and would index past the array.
        if (!item || item->subType < 1 || item->subType > 6) continue;
        EquipCell& cell = _cells[item->subType - 1];
        cell.item = item;
        const auto icon = Util::addCentred<Util::UIItemIcon>(*cell.widget);
        icon->setName("icon");
        icon->setItemId(item->templateId);
        icon->setQuality(item->quality);
        icon->setStrength(item->strengthenLevel);
        // With nothing selected, the first worn piece met in this loop becomes the selection,
        // unless selection was cleared on purpose through `refreshSelectedState`.
        if (!_selected && !_noAutoSelect) _selected = cell.position;
    }
    refreshSelectedState(_selected);
    notify(HeroEventType::updateEquip, getEquipInfo(), _selected);
}

// `_selected` is 1 to 6 when set, because `refreshSelectedState` turns other values into no
// selection; that keeps the index in range.
Pack::ItemPtr HeroInfoView::getEquipInfo() const {
    return _selected ? _cells[*_selected - 1].item : nullptr;
}

// Every change of selection by tap, host or redraw ends here. A valid position moves the frame and
// allows automatic selection again; none, or one outside 1 to 6, clears the selection and stops
// `updateHeroEquips` from picking a cell until a valid position arrives.
void HeroInfoView::refreshSelectedState(std::optional<int> position) {
    const auto frame = child("ImgUp/ImgSelected");
    if (position && *position >= 1 && *position <= 6) {
        frame->setPosition(_cells[*position - 1].widget->position());
        _selected = position;
        _noAutoSelect = false;
    } else {
        _selected.reset();
        _noAutoSelect = true;
    }
    // The frame's visibility is left alone while the cells are hidden or when a bag push asked to
    // keep it. That request holds for one call only, and a view without highlight hides the frame
    // in any case.
    if (!_keepHighlight && _equipVisible) frame->setVisible(_selected.has_value());
    _keepHighlight = false;
    if (!_highlight) frame->setVisible(false);
}

// A bag push: the highlight keeps its visibility.
void HeroInfoView::onUpdateItemInfo() {
    _keepHighlight = true;
    updateHeroEquips();
}

void HeroInfoView::setSelectEquipCell(std::optional<int> position) {
    refreshSelectedState(position);
}

void HeroInfoView::onClickEquipCell(int position) {
    refreshSelectedState(position);
    // An empty cell is reported too, with a null item, so the host can react to the position
    // alone.
    notify(HeroEventType::onClickEquip, _cells[position - 1].item, position);
}

void HeroInfoView::setEquipVisible(bool visible) {
    _equipVisible = visible;
    for (EquipCell& cell : _cells) {
        Util::setShown(cell.widget, visible);
    }
    // The rule shows the highlight wherever it last stood; with no cell selected it stood on no cell, so it waits.
    if (_highlight) child("ImgUp/ImgSelected")->setVisible(visible && _selected);
}

void HeroInfoView::setEquipSelectVisible(bool visible) {
    // Kept as well as applied: while it is false, later selections go on hiding the frame.
    _highlight = visible;
    child("ImgUp/ImgSelected")->setVisible(visible);
}

void HeroInfoView::setHeroListVisible(bool visible) {
    const auto down = child("ImgDown");
    down->setVisible(visible);
    if (_heads) _heads->setTouchEnabled(visible);
    // Out of view and out of reach, and back to where the layout put it.
    down->setX(visible ? _headRowX : OUT_OF_VIEW_X);
}

// The row of heads.

void HeroInfoView::buildHeadList() {
    const auto down = child("ImgDown");
    // The layout's own x is read before `setHeroListVisible` can move the row away; it is the
    // value the row returns to.
    _headRowX = down->x();
    ListDelegate delegate{
        .getDefaultItem = &HeroHeadItem::getDefaultItem,
        .getItemNumber = [this] { return memberCount(); },
        .initializeItem =
            [this](pf::Widget& item, int) {
                const auto background = item.child<pf::Widget>("cellBg");
                background->setTouchEnabled(true);
                // The handler holds the item weakly, so it does not keep the item alive. The
                // position is asked for at the tap, not taken from the set-up call, because an
                // item can be filled for another position later.
                onTap(background, [this, holder = std::weak_ptr(item.shared<pf::Widget>())] {
                    const auto held = holder.lock();
                    if (!held || !_heads) return;
                    if (const auto index = _heads->indexOf(*held)) onClickHeroCellCallback(*index);
                });
            },
        .setDataToItem = [this](pf::Widget& item, int index) { fillHead(item, index); },
    };
    _heads = pf::make<CircleListView>(delegate, HEAD_LIST_SIZE);
    // Centres the list in its panel: a panel 472 wide gives x = (472 - 372) / 2 = 50.
    _heads->setPosition((down->width() - HEAD_LIST_SIZE.width) / 2, (down->height() - HEAD_LIST_SIZE.height) / 2);
    down->addChild(_heads);
}

void HeroInfoView::fillHead(pf::Widget& item, int index) {
    const auto& member = _heroListData.at(index - 1);
    item.setTag(index);
    // A member who has left has nothing to draw, so the picture already in the item stays.
    if (!member) return;
    const auto background = item.child("cellBg");
    // An item may be filled again, and without this the new head would be laid over the old one.
    background->removeChildByName("head");
    const auto head = headOf(*member);
    head->setName("head");
    background->addChild(head);
    head->setPosition(background->width() / 2, background->height() / 2);
    head->setQuality(member->quality());
    head->setOnFight(member->position() != 0);
    // The marker hangs on the item, not on the member. When the item is filled for another
    // position, the marker must hide, and show again once the marked position returns.
    if (const auto marker = item.childByName("marker")) marker->setVisible(index == _markedIndex);
}

// Drops a pending wait, so only the latest list places a marker. `_shownIndex` is read when the
// timer fires, so a member chosen meanwhile is the one marked.
void HeroInfoView::restartMarkerTimer() {
    _markerTimer.invalidate();
    _markerTimer = after(MARKER_DELAY, [this] { setSelectedHero(_shownIndex); });
}

void HeroInfoView::clearMarker() {
    _markedIndex = 0;
    if (!_heads) return;
    for (const auto& item : _heads->getItems()) item->removeChildByName("marker");
}

void HeroInfoView::setSelectedHero(int index) {
    // Index 0 means that no list position is known for the shown member, and no marker is placed.
    if (!_heads || index < 1) return;
    const auto item = _heads->getItemByIndex(index);
    if (!item) return;
    // Done only once the new item is found; otherwise the old marker stays. It also sets
    // `_markedIndex` to 0, so the new index is stored at the end.
    clearMarker();
    const auto marker = child("ImgUp/ImgSelected")->clone();
    marker->setName("marker");
    // The copied frame may be hidden at this moment, and its clone must show regardless.
    marker->setVisible(true);
    item->addChild(marker, -1);
    marker->setPosition(item->width() / 2, item->height() / 2);
    _markedIndex = index;
}

void HeroInfoView::onClickHeroCellCallback(int index) {
    const auto& member = _heroListData.at(index - 1);
    // A tap on the member already shown, or on one who has left, changes nothing and sends no
    // event.
    if (!member || member->id() == _shown.id()) return;
    // The marker is placed directly below, so the delayed one is no longer wanted.
    _markerTimer.invalidate();
    // Cleared before `updateHeroEquips`, which can then select the first piece the new member
    // wears instead of keeping the old cell.
    _selected.reset();
    _shown = *member;
    _shownIndex = index;
    updateHeroInfo();
    updateHeroEquips();
    setSelectedHero(index);
    _stage->refreshArmature(_shown);
    notify(HeroEventType::onClickHero);
}

// Dismissal.

void HeroInfoView::onDismissHeroRes(const p17::sc_17006& answer) {
    // Only shows a message, and none when the answer yields no text; the strip itself is redrawn
    // by the hero data push.
    if (const auto text = Hero::dismissResultText(answer)) prompts().toast(*text);
}

void HeroInfoView::onClickFireBtn() {
    if (_shown.isMe()) return;
    // The id is copied for the callback, so the answer concerns the hero that was asked about even
    // if another one is shown by then, and the callback does not need the view.
    const Id64 id = _shown.id();
    prompts().confirm({.text = Hero::dismissQuestion(*_shown.hero()),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle([id](const Answer& answer) {
                           if (answer.button == 1) sendStateEvent(HEROS_EVENT.HEROS_DISMISS, id);
                       }),
                       .title = Util::textWithStringID("TEXT_HERO_DISMISS_TIP_TITLE")});
}

}  // namespace gm::Common
