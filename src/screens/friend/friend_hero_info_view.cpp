/*
 * Shows another player's protagonist and heroes full screen, with their looks, equipment, skills
 * and attributes. The data comes in two steps: initialize asks for the summary, then onSummary
 * keeps it, fills the head list and asks for the protagonist's detail; a tap on a head asks for
 * that entry's detail. showDetail draws a detail by passing it through the panels in a fixed
 * order. It needs the summary first, because names, levels and stars come from there, while the
 * detail brings equipment, skills and attribute values. In requests and details, a zero Id64
 * stands for the protagonist.
 */
#include "screens/friend/friend_hero_info_view.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/model_paths.h"
#include "model/core/world_status.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_vo.h"
#include "model/friend/friend_routes.h"
#include "model/hero/hero_data_proxy.h"
#include "model/pack/check_item.h"
#include "platform/layout/layout.h"
#include "platform/nodes/reparent.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "protocol/p10.pb.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_player_growup_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/choices/tab_group.h"
#include "ui/gauges/stars.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/lists/circle_list_view.h"
#include "ui/models/armature_ui.h"
#include "ui/models/effect.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/ui_style.h"

namespace gm::Friend {
namespace {

constexpr char FRAME_LAYOUT[] = "ui/new_hero_make_bottom.json";
constexpr char INFO_LAYOUT[] = "ui/new_hero_info_view.json";
constexpr char DETAIL_LAYOUT[] = "ui/new_hero_detail_view.json";
constexpr pf::Size HEAD_LIST_SIZE{372, 100};
constexpr pf::Size ENTRY_SIZE{88, 100};
constexpr double ENTRY_GAP = 8;
constexpr double TAB_ROW_GAP = 8;
constexpr int PROTAGONIST_RACE = 9;
constexpr int PROTAGONIST_TYPE = 1;
constexpr int PHYSICAL_ATTACK = 1;
constexpr int NAME_QUALITY = 2;
constexpr double PAIR_OWN_X = 185;
constexpr double PAIR_SPOUSE_X = 245;
constexpr double FEET_Y = 215;
constexpr double NAME_Y = 370;
constexpr double NAME_GAP = 4;
constexpr double TYPE_ICON_LEFT = 96;
constexpr int SUIT_CELL = 3;
constexpr int RING_CELL = 4;
constexpr char HEAD_GROUP[] = "HeroIcon";
constexpr int RING_DEPTH = -1;  ///< behind the models and the labels

// Numbered from 1 in the order of the names given to TabGroup, so a new tab has to be added at the
// same place in both.
enum TAB { ATTRIBUTES = 1, FASHION };

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

std::string number(double value) {
    return fw::numberToText(value);
}

// A star below 1 is looked up as 1, while a star of 3 stays 3. When no model is found the result
// is an empty string.
std::string careerModel(int career, int sex, int star) {
    const auto model = Util::getCharacterModel(career, sex, Util::ModelType::BATTLE, std::max(1, star));
    return model ? model->id : std::string();
}

/// The model value of an item's equipment template, when it has one above 0.
std::optional<int> modelOf(int templateId) {
    const auto model = Pack::CheckItem::checkEquipModule(templateId);
    return model && *model > 0 ? model : std::nullopt;
}

// Makes an empty list item. fillEntry later adds the child named head, and makeHeadList finds
// cellBg by its name to attach the tap, so both names must stay in step.
pf::WidgetPtr entryPrototype() {
    auto item = pf::make<pf::Panel>();
    item->setSize(ENTRY_SIZE);
    // A clear cell over the head takes the touches.
    auto cell = Util::addCentred<pf::Image>(*item, "common_selectedCell.png");
    cell->setSize(ENTRY_SIZE);
    cell->setName("cellBg");
    cell->setOpacity(0);
    cell->setZOrder(1);
    return item;
}

/// Keeps a copy of the message in its place; the message that is already there stays as it is.
template <class Message>
void keepCopy(std::unique_ptr<Message>& place, const Message& message) {
    // onTab hands a kept message back to showDetail, which then comes here with the very object
    // already in its place, so there is nothing to copy. A different message is assigned into the
    // existing object, which keeps references to that object valid.
    if (place.get() == &message) return;
    if (place) {
        *place = message;
    } else {
        place = std::make_unique<Message>(message);
    }
}

}  // namespace

FriendHeroInfoView::FriendHeroInfoView(Id64 playerId)
    : View(std::string(FRIEND_HERO_INFO_VIEW.name), FullScreen), _playerId(playerId) {}

// Defined here, where the p10 messages are complete types, because destroying a unique_ptr to them
// needs that.
FriendHeroInfoView::~FriendHeroInfoView() = default;

void FriendHeroInfoView::initialize() {
    View::initialize();
    initComponents();
    addTouchHandlers();
    // The components exist before the handlers, since onSummary reloads _heads, and both handlers
    // are in place before the request goes out, so its answer finds them.
    addEventHandler(GLOBAL_EVENT.SET_FRIEND_BASE_INFO, &FriendHeroInfoView::onSummary);
    addEventHandler(GLOBAL_EVENT.SET_FRIEND_DETAIL_INFO, &FriendHeroInfoView::onDetail);
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_BASE_INFO, _playerId);
}

void FriendHeroInfoView::initComponents() {
    loadLayout(FRAME_LAYOUT, Layer::Game);
    setModal(true);
    if (worldStatus().isBattleShown()) {
        pf::reparent(*getLayer(), *popupParent(Layer::Game));
    }
    const auto bg = child("bg");
    const auto info = pf::loadLayout(INFO_LAYOUT);
    info->setName("info");
    info->setPosition(bg->child("strip")->position());
    bg->addChild(info);
    const auto details = pf::loadLayout(DETAIL_LAYOUT);
    details->setName("detail");
    child("bg/frame")->addChild(details);

    Util::setShown(child("bg/backBtn"), false);
    for (const char* hidden :
         {"bg/info/ImgUp/ImgBgDown2", "bg/info/ImgUp/LabOnSign", "bg/info/ImgUp/ImgSelected",
          "bg/frame/detail/frame/combotip", "bg/frame/detail/frame/tip", "bg/frame/detail/frame/details/palLable",
          "bg/info/ImgUp/BtnFire", "bg/info/ImgUp/skillProImg"}) {
        if (const auto node = findChild(hidden)) Util::setShown(node, false);
    }
    child("bg/info/ImgUp/ImgOnFight")->setVisible(true);
    _typeIcon = child("bg/info/ImgUp")->add<Util::UIHeroTypeIcon>();

    makeHeadList();

    for (int cell = 1; cell <= CELLS; ++cell) {
        _skills[cell - 1] = Util::addCentred<Util::UISkillIcon>(
            *child(fmt::format("bg/frame/detail/frame/skillPanel/skill{}", cell)), true);
    }
    // Read before any paging, as the rest position from which pageSkills works out both places of
    // the panel.
    _skillHomeX = child("bg/frame/detail/frame/skillPanel")->x();

    const auto frame = child("bg/frame");
    _tabs =
        bg->add<TabGroup>(TabGroup::Names{"属性", "时装"}, TabGroup::HORIZONTAL, "hero_tab_1.png", "hero_tab_2.png");
    _tabs->setPosition(frame->x(), frame->y() + frame->height() + TAB_ROW_GAP);
    // The first tab is selected before the click function is set, so this setup step cannot reach
    // onTab.
    _tabs->setSelectedIndex(ATTRIBUTES, false);
    _tabs->setCheckBoxClickFunc(makeHandle(&FriendHeroInfoView::onTab));
}

/// The heads of the player and his heroes, one of which the panels show.
void FriendHeroInfoView::makeHeadList() {
    const auto down = child("bg/info/ImgDown");
    // The list counts from 1 and the view from 0: list item 1 is entry 0, the protagonist, and
    // list item 2 is entry 1, which is _rows[0]. Each crossing therefore shifts by one, down in
    // the tap and in setDataToItem, up in selectEntry. The count is the heroes plus one, or 0
    // until a summary is there.
    Common::ListDelegate delegate{
        .getDefaultItem = &entryPrototype,
        .getItemNumber = [this] { return _summary ? static_cast<int>(_rows.size()) + 1 : 0; },
        .initializeItem =
            [this](pf::Widget& item, int) {
                const auto cell = item.child<pf::Widget>("cellBg");
                cell->setTouchEnabled(true);
                // Selected as the touch ends, as a tap: selected at its start, a head that a drag of the list began on
                // would stand selected beside another head's detail.
                onTap(cell, [this, holder = std::weak_ptr(item.shared<pf::Widget>())] {
                    // The item is held weakly, because a strong pointer in the handler of its own
                    // cell would keep the item alive in a cycle. The index is looked up at the
                    // tap, as the same item can be given another entry after this handler was
                    // attached.
                    const auto held = holder.lock();
                    if (const auto index = held && _heads ? _heads->indexOf(*held) : std::nullopt)
                        selectEntry(*index - 1);
                });
            },
        .setDataToItem = [this](pf::Widget& item, int index) { fillEntry(item, index - 1); },
        .gap = ENTRY_GAP,
    };
    _heads = pf::make<Common::CircleListView>(delegate, HEAD_LIST_SIZE);
    _heads->setBounces(true);
    _heads->setPosition((down->width() - HEAD_LIST_SIZE.width) / 2, (down->height() - HEAD_LIST_SIZE.height) / 2);
    down->addChild(_heads);
}

void FriendHeroInfoView::addTouchHandlers() {
    onTap("bg/closeBtn", &FriendHeroInfoView::closeView);
    onTap("bg/frame/detail/frame/skillLeftBtn", [this] { pageSkills(false); });
    onTap("bg/frame/detail/frame/skillRightBtn", [this] { pageSkills(true); });
    for (int cell = 1; cell <= CELLS; ++cell) {
        const auto widget = child(fmt::format("bg/info/ImgUp/ImgCell{}", cell));
        widget->setTouchEnabled(true);
        onTap(widget, [this, cell = widget.get()] {
            // The raw pointer serves only as a key and is not dereferenced. showEquipment clears
            // the map and enters just the cells it fills, so a tap on an empty cell does nothing.
            const auto held = _equipIds.find(cell);
            if (held == _equipIds.end()) return;
            fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_EQUIPS, FriendEquip{_playerId, _shownHero, held->second});
        });
    }
}

void FriendHeroInfoView::finalize() {
    // Takes back what showDetail handed over with pushOthersEquipping, as the proxy outlives this
    // view.
    fw::getDataProxy<Equipment::EquipmentDataProxy>().cleanOthersEquipping();
    // The loop runs over pointers to the members, so that reset empties the members themselves.
    // Any of them can be null: the single figure is made when first needed, and the pair only for
    // a married protagonist.
    for (auto* model : {&_single, &_own, &_spouse}) {
        if (*model) (*model)->finalize();
        model->reset();
    }
    if (_ring) _ring->finalize();
    if (_stars) _stars->finalize();
    if (_tabs) _tabs->finalize();
    if (_heads) _heads->finalize();
}

// Answers. Other features ask for other players' details too: only the player shown is drawn.

void FriendHeroInfoView::onSummary(const p10::sc_10014& summary) {
    if (Id64::from(summary.user_id()) != _playerId) return;
    keepCopy(_summary, summary);
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_DETAIL_INFO, FriendHero{_playerId, Id64{}});
    _rows.clear();
    for (const auto& hero : summary.partner_info()) {
        _rows.push_back({Id64::from(hero.id()), hero.template_id(), hero.estimate(), hero.lv(), hero.quality(),
                         hero.star(), heroes().getHeroInfoByTemplateId(hero.template_id())});
    }
    _selected = 0;
    _heads->reload(1);
}

void FriendHeroInfoView::onDetail(const p10::sc_10015& detail) {
    if (Id64::from(detail.user_id()) != _playerId) return;
    showDetail(detail, Mode::Attributes);
}

void FriendHeroInfoView::fillEntry(pf::Widget& item, int index) {
    if (!_summary) return;
    // An item can be filled more than once, so its old head goes first. The new head starts
    // without the selection, which is why the selected entry is marked again at the end.
    item.removeChildByName("head");
    std::shared_ptr<Util::UIHeroIcon> head;
    if (index == 0) {
        head = pf::make<Util::UIHeroIcon>(CareerSex{_summary->career(), _summary->sex()});
        head->setQuality(_summary->quality());
    } else {
        const HeroRow& row = _rows.at(index - 1);
        head = pf::make<Util::UIHeroIcon>(row.templateId);
        head->setQuality(row.quality);
    }
    head->setName("head");
    head->groupName = HEAD_GROUP;
    head->setOnFight(true);
    item.addChild(head);
    head->setPosition(item.width() / 2, item.height() / 2);
    if (index == _selected) head->setSelect(true);
}

void FriendHeroInfoView::selectEntry(int index) {
    _selected = index;
    // The list may have no item for this entry at the moment. _selected is already set, so
    // fillEntry will mark the head when the entry is next filled.
    if (const auto item = _heads->getItemByIndex(index + 1)) {
        if (const auto head = std::dynamic_pointer_cast<Util::UIHeroIcon>(item->childByName("head")))
            head->setSelect(true);
    }
    const Id64 hero = index == 0 ? Id64{} : _rows.at(index - 1).id;
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_DETAIL_INFO, FriendHero{_playerId, hero});
}

void FriendHeroInfoView::onTab(int tab) {
    // The fashion tab draws the protagonist even while a hero is shown, and the first tab goes
    // back to the last detail drawn there, both from kept copies without a new request. Seen hero,
    // then fashion, then attributes ends at the same hero. With no copy yet, the tab is set back
    // to the one that fits _mode.
    const auto& kept = tab == FASHION ? _protagonistDetail : _attributesDetail;
    if (!kept) return _tabs->setSelectedIndex(_mode == Mode::Fashion ? FASHION : ATTRIBUTES, false);
    showDetail(*kept, tab == FASHION ? Mode::Fashion : Mode::Attributes);
}

// Drawing a detail.

void FriendHeroInfoView::showDetail(const p10::sc_10015& detail, Mode mode) {
    const bool protagonist = Id64::from(detail.id()).isZero();
    // A protagonist's detail before any summary has nothing to be drawn beside.
    if (!_summary || (!protagonist && _rows.empty())) return;
    // Past the test above, a hero's detail has at least one row, so baseRow cannot return null in
    // showBase. _mode has to be set before showEquipment reads it.
    _mode = mode;
    if (mode == Mode::Attributes) keepCopy(_attributesDetail, detail);
    if (protagonist) keepCopy(_protagonistDetail, detail);
    _shownHero = Id64::from(detail.id());
    showBase(detail);
    std::string model = protagonist ? careerModel(_summary->career(), _summary->sex(), _summary->star())
                                    : (baseRow() && baseRow()->row ? baseRow()->row->model : std::string());
    // The model so far is the one of the career or the hero template. A worn suit can replace it,
    // so the equipment must be gone through before showModel.
    model = showEquipment(detail, model);
    showModel(protagonist, model);
    fw::getDataProxy<Equipment::EquipmentDataProxy>().pushOthersEquipping(_shownHero, detail.equip());
    showSkills(detail);
    showAttributes(detail);
    Util::setShown(child("bg/info/ImgDown"), mode == Mode::Attributes);
    _heads->setTouchEnabled(mode == Mode::Attributes);
}

const FriendHeroInfoView::HeroRow* FriendHeroInfoView::baseRow() const {
    if (_rows.empty()) return nullptr;
    // Goes by the selected head and stays within the rows. With 2 rows, _selected 1 gives row 0, 3
    // gives min(3, 2) - 1 = row 1, and 0, the protagonist's own head, falls back to row 0.
    return &_rows.at(_selected > 0 ? std::min<size_t>(_selected, _rows.size()) - 1 : 0);
}

void FriendHeroInfoView::showBase(const p10::sc_10015& detail) {
    const bool protagonist = Id64::from(detail.id()).isZero();
    const HeroRow* row = protagonist ? nullptr : baseRow();
    // The template row can be null. The name is then empty and race and type are 0, while quality,
    // level, power and star still come from the summary's entry for the hero.
    const auto* tpl = row ? row->row : nullptr;
    const auto name = child<pf::Label>("bg/info/ImgUp/LabHeroName");
    name->setText(protagonist ? _summary->name() : tpl ? tpl->name : std::string());
    name->setTextColor(Common::UIStyle::qualityColor(protagonist ? _summary->quality() : row->quality));
    setText("bg/info/ImgUp/LabRace", Context::getRaceName(protagonist ? PROTAGONIST_RACE : tpl ? tpl->race : 0));
    setText("bg/info/ImgUp/LabLvl", fmt::format("Lv.{}", protagonist ? _summary->level() : row->level));
    setText("bg/info/ImgUp/LabFightVal", std::to_string(protagonist ? _summary->estimate() : row->estimate));
    _typeIcon->setHeroType(protagonist ? PROTAGONIST_TYPE : tpl ? tpl->style : 0);
    const auto box = name->boundingBox();
    // The icon keeps its distance from the middle of the name, not from its left edge. A name box
    // at x 100 and 120 wide has its middle at 160, which puts the icon at 64.
    _typeIcon->setPosition(box.x + box.width / 2 - TYPE_ICON_LEFT, box.y + box.height / 2);
    if (_stars) _stars->finalize();
    const int star = protagonist ? _summary->star() : row->star;
    _stars = child("bg/info/ImgUp")->add<Util::UIStar>(star);
    _stars->setOpen(star);
    _stars->centreOn(child("bg/info/ImgUp/stars")->position());
}

std::string FriendHeroInfoView::showEquipment(const p10::sc_10015& detail, std::string model) {
    // The ring, the tap map and the icons of the last detail go first, so that a cell without a
    // piece in this detail shows nothing and answers nothing.
    if (_ring) _ring->finalize();
    _ring.reset();
    _equipIds.clear();
    const bool fashion = _mode == Mode::Fashion;
    for (int cell = 1; cell <= CELLS; ++cell) {
        const auto widget = child(fmt::format("bg/info/ImgUp/ImgCell{}", cell));
        widget->removeChildByName("icon");
        Util::setShown(widget, !fashion || cell == SUIT_CELL || cell == RING_CELL);
    }
    const auto place = [this](int cell, const p10::sc_10015::Equip& piece) {
        const auto widget = child(fmt::format("bg/info/ImgUp/ImgCell{}", cell));
        const auto icon = Util::addCentred<Util::UIItemIcon>(*widget, true);
        icon->setName("icon");
        icon->setItemId(piece.template_id());
        icon->setQuality(piece.quality());
        icon->setStrength(piece.strlv());
        _equipIds[widget.get()] = Id64::from(piece.id());
    };
    for (const auto& piece : detail.equip()) {
        const int kind = Pack::CheckItem::checkSubType(piece.template_id()).value_or(0);
        // A kind from 1 to CELLS is also the cell number, so kind 2 goes into ImgCell2. The
        // fashion tab does not take this branch.
        if (kind >= 1 && kind <= CELLS && !fashion) {
            place(kind, piece);
        } else if (kind == Equipment::FASHION_TYPE::SUIT) {
            // A suit changes the figure on both tabs, but its icon takes a cell on the fashion tab
            // only; the ring's effect and icon follow the same rule. A suit without a model value
            // above 0 leaves the model as it was passed in.
            if (const auto suit = modelOf(piece.template_id())) model = std::to_string(*suit);
            if (fashion) place(SUIT_CELL, piece);
        } else if (kind == Equipment::FASHION_TYPE::RING) {
            if (const auto ring = modelOf(piece.template_id())) {
                const auto upper = child("bg/info/ImgUp");
                const pf::Vec2 at = upper->child("ringEffect")->position();
                _ring = Plugin::Effect::addTo(*upper, std::to_string(*ring), at, RING_DEPTH);
                _ring->play();
            }
            if (fashion) place(RING_CELL, piece);
        }
    }
    return model;
}

bool FriendHeroInfoView::isMarried() const {
    // As for the marriage record: an id names a spouse unless both its halves are 0, and most ids have a high of 0.
    return _summary && _summary->has_couple() && !Id64::from(_summary->couple().id()).isZero();
}

void FriendHeroInfoView::showModel(bool protagonist, const std::string& model) {
    // The pair and the single figure share one panel, so each way hides the other. The pair's
    // nodes and labels are tested for null because they exist only once showPair has run.
    if (protagonist && isMarried()) return showPair(model);
    _pairShown = false;
    for (auto* node : {&_own, &_spouse}) {
        if (*node) (*node)->setVisible(false);
    }
    for (auto* label : {&_ownName, &_spouseName}) {
        if (*label) (*label)->setVisible(false);
    }
    if (!_single) {
        const auto upper = child("bg/info/ImgUp");
        _single = Common::ArmatureUI::addTo(*upper, {.position = upper->child("model")->position(), .zOrder = 1});
    }
    _single->setVisible(true);
    _single->loadFromArmatureName(model);
    _single->setFaceDict(1);
    _singleModelName = model;
}

void FriendHeroInfoView::showPair(const std::string& model) {
    _pairShown = true;
    if (_single) _single->setVisible(false);
    // The figures and name plates are built on the first call. Later calls only make them visible
    // again, so the model passed in counts the first time only.
    if (!_own) {
        const auto& couple = _summary->couple();
        const auto upper = child("bg/info/ImgUp");
        const auto spouseModel = modelOf(couple.fashion_equip());
        _own = Common::ArmatureUI::addTo(*upper, {.position = {PAIR_OWN_X, FEET_Y}, .zOrder = 1});
        _own->loadFromArmatureName(model);
        _own->setFaceDict(1);
        _own->setPlayAttackItvl(0);
        _spouse = Common::ArmatureUI::addTo(*upper, {.position = {PAIR_SPOUSE_X, FEET_Y}, .zOrder = 1});
        _spouse->loadFromArmatureName(spouseModel ? std::to_string(*spouseModel)
                                                  : careerModel(couple.career(), couple.sex(), couple.star()));
        _spouse->setFaceDict(-1);
        _spouse->setPlayAttackItvl(0);
        const double middle = upper->width() / 2;
        const auto plate = [&](const std::string& text, double x, double anchor) {
            auto label = upper->add<pf::Label>(text);
            label->setTextColor(Common::UIStyle::qualityColor(NAME_QUALITY));
            label->setAnchor({anchor, 0.5});
            label->setPosition(x, NAME_Y);
            label->setZOrder(1);
            return label;
        };
        // The anchors make the names grow away from each other. On a panel 400 wide, the player's
        // name ends at 196 and the spouse's starts at 204, however long they are.
        _ownName = plate(_summary->name(), middle - NAME_GAP, 1);
        _spouseName = plate(couple.name(), middle + NAME_GAP, 0);
    }
    for (const auto& node : {_own, _spouse}) node->setVisible(true);
    for (const auto& label : {_ownName, _spouseName}) label->setVisible(true);
}

void FriendHeroInfoView::showSkills(const p10::sc_10015& detail) {
    // Back to the left page before the new skills are set. pageSkills also shows the right arrow,
    // so the lines at the end must follow it to hide the arrow when the last cell has no skill.
    pageSkills(false);
    const auto panel = std::string("bg/frame/detail/frame/skillPanel/skill");
    for (int cell = 1; cell <= CELLS; ++cell) {
        const auto& icon = _skills[cell - 1];
        // Cells past the end of the list count as skill 0 and are hidden: with two ids, the third
        // cell and those after it stay empty. info is read after setSkillId and only for a skill
        // other than 0.
        const int skillId = cell <= detail.skill_id_size() ? detail.skill_id(cell - 1) : 0;
        icon->setSkillId(skillId);
        if (const auto* row = skillId != 0 ? icon->info() : nullptr) {
            icon->setIconType(row->icon_type);
            icon->setLevel(row->level);
        }
        icon->setVisible(skillId != 0);
    }
    const bool sixth = detail.skill_id_size() >= CELLS && detail.skill_id(CELLS - 1) != 0;
    Util::setShown(child("bg/frame/detail/frame/skillLeftBtn"), false);
    Util::setShown(child("bg/frame/detail/frame/skillRightBtn"), sixth);
}

void FriendHeroInfoView::pageSkills(bool right) {
    // Both places are worked out from _skillHomeX, not from the current x, so paging right twice
    // does not push the panel further. The first cell is hidden on the right page and skill6 on
    // the left one.
    child("bg/frame/detail/frame/skillPanel")->setX(right ? _skillHomeX - SKILL_SHIFT : _skillHomeX);
    child("bg/frame/detail/frame/skillPanel/skill1")->setVisible(!right);
    child("bg/frame/detail/frame/skillPanel/skill6")->setVisible(right);
    Util::setShown(child("bg/frame/detail/frame/skillLeftBtn"), right);
    Util::setShown(child("bg/frame/detail/frame/skillRightBtn"), !right);
}

void FriendHeroInfoView::showAttributes(const p10::sc_10015& detail) {
    const bool protagonist = Id64::from(detail.id()).isZero();
    const HeroRow* row = protagonist ? nullptr : baseRow();
    // The protagonist always counts as physical, and a hero without a template row as magical.
    // This picks the two attack titles and which of the two attack values is shown.
    const bool physical = protagonist || (row && row->row && row->row->attack_type == PHYSICAL_ATTACK);
    // These stay 0 when no growth row is found, so the panel shows 0 instead of keeping the
    // numbers of the hero drawn before.
    double attack = 0, health = 0, pdef = 0, mdef = 0;
    if (protagonist) {
        // Another player's protagonist: the first row of his star and quality, whatever the career.
        if (const auto* growth = tables::find(&tables::PlayerGrowup::star_lev, _summary->star(),
                                              &tables::PlayerGrowup::quality, _summary->quality())) {
            attack = growth->atk_aptitude, health = growth->hp_aptitude;
            pdef = growth->pdef_aptitude, mdef = growth->mdef_aptitude;
        }
    } else if (const auto* growth =
                   row ? heroes().getHeroAttributeUp(row->templateId, row->quality, row->star) : nullptr) {
        attack = growth->atk_aptitude, health = growth->hp_aptitude;
        pdef = growth->pdef_aptitude, mdef = growth->mdef_aptitude;
    }
    const auto& attr = detail.attr();
    const std::string details = "bg/frame/detail/frame/details/";
    setText(details + "attackname", physical ? "物攻：" : "法攻：");
    setText(details + "attack_growth_name", physical ? "物攻资质：" : "法攻资质：");
    setText(details + "attackvalue", number(physical ? attr.patk() : attr.matk()));
    setText(details + "attack_growth_value", number(attack));
    setText(details + "health_growth_value", number(health));
    setText(details + "physical_defence_growth_value", number(pdef));
    setText(details + "magical_defence_growth_value", number(mdef));
    setText(details + "healthvalue", number(attr.hp()));
    setText(details + "physical_defence_value", number(attr.pdef()));
    setText(details + "magical_defence_value", number(attr.mdef()));
    setText(details + "criticalvalue", number(attr.cri()));
    setText(details + "critical_resistance_value", number(attr.re_cri()));
    setText(details + "parryvalue", number(attr.block()));
    setText(details + "armor_penetrate_value", number(attr.re_block()));
    setText(details + "speedvalue", heroes().getHeroSpeedDescribeByValue(attr.speed()));
}

void FriendHeroInfoView::setText(const std::string& path, const std::string& text) const {
    child<pf::Label>(path)->setText(text);
}

}  // namespace gm::Friend
