/*
 * Draws one opponent's cell from its own copy of his data and turns taps into a challenge, an item
 * tip or a look at his heroes. The constructor and updateData both go through initData, which
 * switches between the filled cell and the empty stand and ends in createArmature, where the
 * figure is rebuilt and its height measured. Nothing here moves the name plate by itself: the
 * cell's owner calls raisePlateOver with the height to clear. finalize ends the figure and the
 * effect before the cell leaves its parent.
 */
#include "screens/arena/arena_item.h"

#include "model/arena/arena_events.h"
#include "model/core/model_paths.h"
#include "model/core/prompts.h"
#include "model/friend/friend_routes.h"
#include "platform/base/log.h"
#include "platform/layout/layout.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/label.h"
#include "protocol/p23.pb.h"
#include "tables/t_monster_group_template_table.h"
#include "ui/models/armature_ui.h"
#include "ui/models/effect.h"
#include "ui/models/model_parts.h"
#include "ui/tips/item_info_box.h"
#include "ui/ui_style.h"

namespace gm::Arena {
namespace {

// The height in the cell at which a figure stands; the measured figure top counts from here.
constexpr double MODEL_FEET = 17;
/// Between the top of a figure and the name plate over it.
constexpr double PLATE_GAP = 4;
constexpr int REFRESH_EFFECT_DEPTH = 1;

// The picture name of a guard's monster group. An unknown group is logged and gives an empty name,
// which createArmature takes as no figure.
std::string robotModel(int groupId) {
    const auto* group = tables::find(&tables::MonsterGroupTemplate::id, groupId);
    if (!group) pf::log("Arena", "no monster group " + std::to_string(groupId) + " for a guard");
    return group ? group->pic : std::string();
}

// A star level below 1 is raised to 1, so an enemy sent with 0 gets the model of level 1. No model
// found gives an empty name.
std::string playerModel(const p23::Enemy& enemy) {
    const auto model =
        Util::getCharacterModel(enemy.career(), enemy.sex(), Util::ModelType::BATTLE, std::max(1, enemy.starlv()));
    return model ? model->id : std::string();
}

// A deep copy, so that the cell does not depend on how long the caller's message lives; null stays
// null.
std::unique_ptr<p23::Enemy> copyOf(const p23::Enemy* enemy) {
    return enemy ? std::make_unique<p23::Enemy>(*enemy) : nullptr;
}

}  // namespace

ArenaItem::ArenaItem(int pos, const p23::Enemy* roleData)
    : _pos(pos), _roleData(copyOf(roleData)), _ui(pf::loadLayout("ui/new_arena_item.json")) {
    _ui->setName("item" + std::to_string(pos));
    // Read before anything can lift the plate: raisePlateOver measures each rise from this place.
    _plateHome = _ui->child("Image_Hero_Bg")->boundingBox().y;
    initData();
    const auto area = challengeArea();
    area->setTouchEnabled(true);
    area->setOnTap(makeHandle([this] { onClickModel(); }));
    const auto essence = _ui->child<pf::Widget>("info/Image_Jinhua");
    essence->setTouchEnabled(true);
    // The handler is held by the widget it names, so it captures a plain pointer; a shared one
    // would make the widget keep itself alive.
    essence->setOnTap(makeHandle([essence = essence.get()] { Common::ItemInfoBox::newpopup(ESSENCE, essence); }));
    const auto plate = _ui->child<pf::Widget>("Image_Hero_Bg");
    plate->setTouchEnabled(true);
    plate->setOnTap(makeHandle([this] { onClickNamePlate(); }));
}

pf::WidgetPtr ArenaItem::challengeArea() const {
    return _ui->child<pf::Widget>("Label_Click_Bg");
}

ArenaItem::~ArenaItem() = default;

void ArenaItem::updateData(const p23::Enemy* roleData) {
    _roleData = copyOf(roleData);
    initData();
}

void ArenaItem::initData() {
    const bool present = _roleData != nullptr;
    // The tap area is hidden along with the texts, so an empty stand offers no challenge.
    for (const char* part : {"Image_Hero_Bg", "info", "Label_Click_Bg"}) _ui->child(part)->setVisible(present);
    _ui->child("empty")->setVisible(!present);
    if (present) {
        const int quality = _roleData->quality() > 0 ? _roleData->quality() : 1;
        const auto name = _ui->child<pf::Label>("Image_Hero_Bg/Label_Hero_Name");
        name->setText(_roleData->name());
        name->setTextColor(Common::UIStyle::qualityColor(quality));
        _ui->child<pf::Label>("Image_Hero_Bg/Label_Hero_Lvl")->setText("LV." + std::to_string(_roleData->level()));
        _ui->child<pf::Label>("info/Label_Hero_Fight_Value")->setText(std::to_string(_roleData->estimate()));
        _ui->child<pf::Label>("info/Label_Jinhua_Value")->setText(std::to_string(_roleData->elite()));
    }
    createArmature();
}

void ArenaItem::createArmature() {
    // Everything about the old figure is reset before the early returns below, so a stand that
    // stays empty reports no name and a height of 0.
    if (_model) _model->finalize();
    _model = nullptr;
    _modelName.clear();
    _figureTop = 0;
    if (!_roleData) return;
    // A guard is no player: the low half of his user id holds the monster group's id.
    _modelName =
        _roleData->is_robot() != 0 ? robotModel(static_cast<int>(_roleData->user_id().low())) : playerModel(*_roleData);
    if (_modelName.empty()) return;  // the stand stays empty
    _model = Common::ArmatureUI::addTo(*_ui, {.position = {_ui->width() / 2, MODEL_FEET}});
    _model->loadFromArmatureName(_modelName);
    // Without model data there is nothing to measure and the height stays 0. An ink box that
    // reaches 150 gives 17 + 150 = 167.
    if (Plugin::hasModel(_modelName))
        _figureTop = MODEL_FEET + pf::Skeleton(Plugin::standingPartPath(_modelName)).inkBox().top();
}

// A tree man's crown or a beast's back would hide the name: the plate and the figures above it rise to clear the
// standing figure, which keeps its place and size.
void ArenaItem::raisePlateOver(double figureTop) {
    // Only the difference from the present rise is applied, so repeated calls do not add up. With
    // the plate's home at 160, a figure of 170 needs 14: the first call moves 14, a second 0, and
    // a later height of 0 moves -14, back home.
    const double rise = std::max(0.0, figureTop + PLATE_GAP - _plateHome) - _plateRise;
    for (const char* path : {"Image_Hero_Bg", "info"}) {
        const auto node = _ui->child(path);
        node->setY(node->y() + rise);
    }
    _plateRise += rise;
}

void ArenaItem::onClickModel() const {
    if (!_roleData) return;
    // The slot goes along with the id, so that the receiver knows which cell was tapped.
    const Id64 id = Id64::from(_roleData->user_id());
    fw::sendStateEvent(ARENA.ON_CLICK_ARENA_ITEM, Opponent{id, _pos});
}

void ArenaItem::onClickNamePlate() const {
    if (!_roleData) return;
    // A guard's user id names a monster group, so it must not reach the view that looks up a
    // player.
    if (_roleData->is_robot() != 0) return prompts().toast("竞技场守卫的信息不能查看！");
    FRIEND_HERO_INFO_VIEW.open(Id64::from(_roleData->user_id()));
}

void ArenaItem::playRefreshEffect() {
    // An effect still playing is ended first, so that two never run over each other in the cell.
    if (_refreshEffect) _refreshEffect->finalize();
    const pf::Vec2 at = _ui->child("refreshEffect")->position();
    _refreshEffect = Plugin::Effect::addTo(*_ui, "50044_b", at, REFRESH_EFFECT_DEPTH);
    _refreshEffect->playOnce(makeHandle([this] { removeRefreshEffect(); }));
}

/// The effect ends itself once played; only the reference is left to forget.
void ArenaItem::removeRefreshEffect() {
    _refreshEffect = nullptr;
}

// The shared references are dropped after their objects have ended, and endScope comes last, once
// the cell is off the screen.
void ArenaItem::finalize() {
    if (_model) _model->finalize();
    if (_refreshEffect) _refreshEffect->finalize();
    _model = nullptr;
    _refreshEffect = nullptr;
    _ui->removeFromParent();
    endScope();
}

}  // namespace gm::Arena
