/*
 * Places a stage's marker, and its chest if it has one, on the chapter map as two separate
 * children of that map. The marker's look is settled once in the constructor from the stage record
 * and its table row, while taps read the record again when they happen. A tap on the marker leads
 * to the fight view or a toast; a tap on the chest claims it or previews its contents. The record
 * must outlive both nodes, because their handlers refer to it.
 */
#include "screens/dungeons/hunter_level_item.h"

#include <fmt/core.h>

#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/dungeons/dungeons_routes.h"
#include "platform/actions/actions.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "tables/t_duplicate_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/gauges/treasure_box.h"
#include "ui/icons/award_preview.h"

namespace gm::HuntersHall {
namespace {

using namespace Dungeons;
using Util::UITreasureBox;

constexpr int TOP_OF_MAP = 768;
constexpr double ARROW_JUMP = 15;

// The order among siblings falls as y rises, so lower markers are drawn over higher ones: y 200
// gives 568, y 500 gives 268.
pf::NodePtr placeOnMap(pf::Node& map, std::string_view layout, int x, int y) {
    const pf::NodePtr holder = pf::loadLayout(layout);
    holder->setPosition(x, y);
    map.addChild(holder, TOP_OF_MAP - y);
    return holder;
}

void touchOnItem(const LevelVO& level) {
    if (!level.isUnlocked()) return prompts().toast("副本未开启，请先通关前面副本");
    HUNTERS_HALL_FIGHT_VIEW.open({level.uid});
}

// A chest is full only between passing the stage and claiming: `gotBox` of 0 means not yet
// claimed, anything else shows it empty.
UITreasureBox::State boxState(const LevelVO& level) {
    if (!level.isPassed()) return UITreasureBox::STATE_UNOPEN;
    return level.gotBox == 0 ? UITreasureBox::STATE_FULL : UITreasureBox::STATE_EMPTY;
}

// An unopened chest and an emptied one both fall through to the preview. The lookup can be
// dereferenced because a chest is built only for stages where it returned something.
void touchOnBox(const LevelVO& level, const pf::Node& box) {
    if (boxState(level) == UITreasureBox::STATE_FULL) {
        return sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_GET_BOX, level.uid);
    }
    std::vector<HeroRoad::SuperAwardPreview::Award> awards;
    for (const auto& entry : *fw::getDataProxy<DungeonsDataProxy>().getBoxShowWithLevelID(level.uid)) {
        awards.push_back({entry.template_id, entry.least});
    }
    HeroRoad::SuperAwardPreview::show("通关前一关卡可获得：", awards, box);
}

}  // namespace

HunterLevelItem::HunterLevelItem(pf::Node& map, const LevelVO& level, StagePlace place) : _level(&level) {
    const auto& proxy = fw::getDataProxy<DungeonsDataProxy>();
    const auto& row = *proxy.getDungeonConWithLevelID(level.uid);
    const bool isBig = row.pass_type == PASS_TYPE::BIG;
    _holder = placeOnMap(map, isBig ? "ui/huntershall_big_level.json" : "ui/huntershall_small_level.json",
                         row.dup_position.x, row.dup_position.y);
    _holder->setName(fmt::format("level_{}", level.uid));
    for (const char* name : {"area", "arrow", "flag"}) {
        // Small and big layouts need not have all three parts; a missing one is skipped.
        if (const auto part = _holder->findChild<pf::Widget>(name)) part->setOnTap([&level] { touchOnItem(level); });
    }
    // A passed small stage is closed to further taps on its area, while a passed big one stays
    // open for another fight or a sweep.
    if (row.pass_type == PASS_TYPE::LITTLE && level.isPassed()) {
        _holder->child("picture")->setGrey(true);
        getItem()->setTouchEnabled(false);
    }
    showMarks(isBig, place);
    // A chest needs both contents to show and a full x and y pair; `addBox` indexes the pair
    // without checking it.
    if (proxy.getBoxShowWithLevelID(level.uid) && row.box_position.size() == 2) addBox(map, row.box_position);
}

void HunterLevelItem::showMarks(bool isBig, StagePlace place) {
    _holder->child<pf::Label>("name")->setText(fmt::format("{}-{}", place.chapterIndex, place.position));
    if (isBig && _level->isUnlocked()) {
        const auto stars = _holder->add<Util::UIStar>(3, 28);
        stars->setGray(3);
        stars->setOpen(_level->rating);
        // The stars are added to the holder, not to the placeholder, so the placeholder's own
        // position is the right centre.
        stars->centreOn(_holder->child("stars")->position());
        _holder->child("flag")->setVisible(_level->isPassed());
    }
    if (_level->status == DUNGEON_STATUS::OPEN) {
        const auto arrow = _holder->child("arrow");
        arrow->setVisible(true);
        // The jumps of 15 up and 15 down cancel out, which keeps the arrow in place over endless
        // rounds.
        arrow->runAction(pf::repeatForever(pf::sequence(pf::jumpBy(0.4, {0, ARROW_JUMP}, ARROW_JUMP),
                                                        pf::jumpBy(0.4, {0, -ARROW_JUMP}, -ARROW_JUMP))));
    }
    // Only the first stage of a chapter names the level it needs, such as 30级开启 for a value of 30.
    // The check for an empty list guards `front()`.
    if (!_level->isUnlocked() && place.position == 1 && !_level->openCondition.empty()) {
        _holder->child<pf::Label>("locked")->setText(fmt::format("{}级开启", _level->openCondition.front().value));
    }
}

void HunterLevelItem::addBox(pf::Node& map, const std::vector<int>& position) {
    _boxHolder = placeOnMap(map, "ui/huntershall_level_box.json", position[0], position[1]);
    _boxHolder->setName(fmt::format("chest_{}", _level->uid));
    const auto box = _boxHolder->child<pf::Image>("box");
    // The handler lives on the box itself, so it takes a raw pointer; a shared one would make the
    // box keep itself alive. Copying `_level` frees the handler from this object's lifetime.
    box->setOnTap([level = _level, box = box.get()] { touchOnBox(*level, *box); });
    UITreasureBox(box, _boxHolder->child("glow")).setState(boxState(*_level));
}

// The map shares ownership of both nodes, so dropping this object without calling `finalize` would
// leave them on screen.
void HunterLevelItem::finalize() {
    _holder->removeFromParent();
    if (_boxHolder) _boxHolder->removeFromParent();
}

pf::WidgetPtr HunterLevelItem::getItem() const {
    return _holder->child<pf::Widget>("area");
}

pf::WidgetPtr HunterLevelItem::getBox() const {
    return _boxHolder ? _boxHolder->child<pf::Widget>("box") : nullptr;
}

}  // namespace gm::HuntersHall
