/*
 * Shows the alliance chapters as a strip of tiles and the stages of the chosen chapter as a list,
 * and turns taps on a row into challenge, campaign or award requests. The view picks a chapter by
 * position and passes its id to the list, which reads stage ids from the chapter table and live
 * state from the dungeons model at each fill. The row list is built on the first chapter shown,
 * shortly after opening, so refreshes and jumps before that do nothing. Server news arrives as
 * events that refresh the rows or the quota label.
 */
#include "screens/armory/hero_alliance.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/context.h"
#include "model/core/global_event_data.h"
#include "model/core/global_events.h"
#include "model/core/open_system.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/dungeons/dungeons_command.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/hero/hero_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "screens/armory/tile_strip.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/award_preview.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm::Armory {
namespace {

namespace DUNGEON_STATUS = Dungeons::DUNGEON_STATUS;

constexpr int ALLIANCE_CHAPTER = 3;
constexpr int TOWN_CONDITION = 6;
constexpr int CHAPTER_CONDITION = 7;
constexpr int CAMPAIGN_SYSTEM = 401;
constexpr double LINE_WIDTH = 380;

Dungeons::DungeonsDataProxy& dungeons() {
    return fw::getDataProxy<Dungeons::DungeonsDataProxy>();
}

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

/// The last kind-7 condition names the campaign chapter whose three stars unlock the stage.
std::optional<int> unlockingChapter(const Dungeons::LevelVO& stage) {
    // Stays empty when no condition is of kind 7; both callers then report the stage instead of
    // opening or naming a chapter.
    std::optional<int> chapter;
    for (const auto& condition : stage.openCondition) {
        if (condition.kind == CHAPTER_CONDITION) chapter = condition.value;
    }
    return chapter;
}

// In double: the bought tries and the entries are the server's, and may be any int.
int triesLeft(const Dungeons::LevelVO& stage) {
    // With a limit of 3, 2 extra tries and 4 entries made, 1 is left. More entries than tries give
    // a negative number, which is why fill tests for more than 0.
    return fw::toInt(static_cast<double>(stage.countUpperLimit) + stage.dailyTimes - stage.count);
}

// Keeps the table's order. An empty result means no town bars the chapter, so onTouchTile lets the
// tap through.
std::vector<int> townConditions(const tables::ChapterTemplate& chapter) {
    std::vector<int> towns;
    for (const auto& condition : chapter.open_condition) {
        if (condition.kind == TOWN_CONDITION) towns.push_back(condition.value);
    }
    return towns;
}

// For 4 of 10 stages the text is "(4/10)".
std::string countText(int chapterId) {
    const Dungeons::Tally opened = dungeons().getLevelOpenNumWithUID(chapterId);
    return fmt::format("({}/{})", opened.reached, opened.total);
}

}  // namespace

// Both text fields are added to the same "lines" node, so they share one coordinate space; fill
// relies on this when it places the tries right after the name. The blank texts are replaced at
// the first fill.
AllianceRow::AllianceRow(pf::Widget& item)
    : widget(item),
      head(item.child<pf::Widget>("head")),
      challenge(item.child<pf::Widget>("challenge")),
      go(item.child<pf::Widget>("go")),
      award(item.child<pf::Widget>("award")),
      lines(RichTextField::addTo(*item.child("lines"), " ", 24, LCColor::BROWN)),
      tries(RichTextField::addTo(*item.child("lines"), " ", 18, LCColor::BROWN)) {}

void HeroAllianceList::updateWithChapterUID(int chapterId) {
    // Must be set before the reload or the build, because the count and fill callbacks find their
    // stages through this id.
    _chapterId = chapterId;
    if (_list) return _list->reload(1);
    // The callbacks ask for the stages afresh instead of holding a copy, so one row list serves
    // every chapter and a change of chapter needs no more than a reload.
    _list = Common::RowList<AllianceRow>::addTo(*_container,
                                                {.layout = "ui/new_armory_alliance_listitem.json",
                                                 .count =
                                                     [this] {
                                                         const auto* ids = stages();
                                                         return ids ? static_cast<int>(ids->size()) : 0;
                                                     },
                                                 .fill = [this](AllianceRow& row, int index) { fill(row, index); },
                                                 .setUp = [this](AllianceRow& row) { setUp(row); }});
}

const std::vector<int>* HeroAllianceList::stages() const {
    const auto* chapter = tables::find(&tables::ChapterTemplate::chapter_id, _chapterId);
    // An unknown chapter is reported and yields null, which the count callback turns into 0 rows
    // and fill into an early return. The pointer leads into the table itself, so nothing here owns
    // it.
    if (!chapter) fw::report(fmt::format("the alliance has no chapter {}", _chapterId));
    return chapter ? &chapter->dup_list : nullptr;
}

void HeroAllianceList::refreshListView() {
    if (_list) _list->refresh();
}

void HeroAllianceList::jumpToItemByIndex(int index) {
    if (_list) _list->jumpToItemByIndex(index);
}

void HeroAllianceList::finalize() {
    if (_list) _list->finalize();
    // Dropping the pointer turns later refreshes, jumps and row searches into no-ops, since each
    // of them tests it first.
    _list.reset();
}

// Looks through the rows by the stage id that fill last wrote into them, so a stage whose row has
// not been filled gives null.
AllianceRow* HeroAllianceList::rowOf(int stageId) {
    AllianceRow* found = nullptr;
    if (_list)
        _list->forEachRow([&](AllianceRow& row, int) {
            if (row.stageId == stageId) found = &row;
        });
    return found;
}

void HeroAllianceList::setUp(AllianceRow& row) {
    // The handlers hold the row and read its stageId when tapped. A row can be filled again for
    // another stage, and an id captured here would then start the wrong one.
    row.challenge->setOnTap(_owner.makeHandle([this, &row] { challenge(row.stageId); }));
    row.go->setOnTap(_owner.makeHandle([&row] {
        const auto* stage = dungeons().getLevelWithUID(row.stageId);
        // The chapter is worked out again at the tap from the same condition that fill used for
        // the row's text, so the link leads to the chapter it names.
        const auto chapter = stage ? unlockingChapter(*stage) : std::nullopt;
        if (!chapter) return fw::report(fmt::format("the alliance stage {} names no chapter", row.stageId));
        OpenSystem::execute(CAMPAIGN_SYSTEM, {*chapter});
    }));
    row.award->setOnTap(_owner.makeHandle([&row] {
        std::vector<HeroRoad::SuperAwardPreview::Award> awards;
        // A stage without a drop list leaves the awards empty, and the preview is still shown,
        // anchored to the row's award widget.
        if (const auto* drops = dungeons().getDropsShowWithLevelID(row.stageId)) {
            for (const auto& drop : *drops) awards.push_back({drop.item_id, drop.count});
        }
        HeroRoad::SuperAwardPreview::show("通关可获得奖励：", awards, *row.award);
    }));
}

void HeroAllianceList::fill(AllianceRow& row, int index) {
    const auto* ids = stages();
    // The index counts from 1. The check also covers the subtraction below, as index 0 would read
    // one past the end of the ids.
    if (!ids || index < 1 || index > std::ssize(*ids)) return;
    // Reverses the table's order: with 5 stages, row 1 shows the id at offset 4 and row 5 the one
    // at offset 0. updateLevelList uses the same mirroring for its jump.
    const int stageId = (*ids)[ids->size() - index];
    row.stageId = stageId;
    row.widget.setName(fmt::format("stage_{}", stageId));
    const Dungeons::LevelVO* stage = dungeons().getLevelWithUID(stageId);
    if (!stage) return fw::report(fmt::format("the alliance stage {} is not in the dungeons", stageId));

    const bool locked = stage->status == DUNGEON_STATUS::LOCK;
    const int left = triesLeft(*stage);
    // A refill would otherwise stack a new hero icon on top of the one from the previous fill.
    row.head->removeAllChildren();
    auto icon = row.head->add<Util::UIHeroIcon>(stage->monster + ".png", true);
    icon->setPosition(row.head->size().center());
    icon->setScale(0.9);
    icon->setLock(locked);
    // The stage names its monster by picture, so the hero is found by the portrait of that name;
    // the id is taken now and stored in the tap handler.
    const auto* hero = tables::find(&tables::PartnerTemplate::portrait, stage->monster);
    const int heroId = hero ? hero->id : 0;
    icon->setOnTap([heroId] { HERO_INFO_PANEL.open({.templateId = heroId, .quality = 1}); });

    // The locked and the open branch each set the visibility of the tries, the challenge button
    // and the link, because a reused row may come from the other state.
    if (locked) {
        const auto chapter = unlockingChapter(*stage);
        if (!chapter) return fw::report(fmt::format("the alliance stage {} names no chapter", stageId));
        const auto* campaign = dungeons().getChapterWithUID(*chapter);
        // When the dungeons do not know the campaign chapter, its number stands in for the name.
        row.lines->setText(
            fmt::format("三星通关#O{}#n副本可解锁", campaign ? campaign->name : std::to_string(*chapter)), LINE_WIDTH,
            24, LCColor::BROWN);
        row.tries->setVisible(false);
        Util::setShown(row.challenge, false);
        Util::setShown(row.go, true);
        return;
    }
    row.lines->setText(fmt::format("#O{}#n副本", stage->name), LINE_WIDTH, 24, LCColor::BROWN);
    // The tries follow the name on its line, in smaller letters.
    row.tries->setVisible(true);
    row.tries->setText(fmt::format("（剩余挑战#O{}#n次）", left), LINE_WIDTH, 18, LCColor::BROWN);
    // Has to come after the name is set, since usedWidth measures the text now in the field. The
    // name's width plus 4 gives the horizontal offset.
    row.tries->setPosition(row.lines->position() + pf::Vec2{row.lines->usedWidth() + 4, -4});
    Util::setShown(row.challenge, left > 0);
    // No reset is offered: the server prices none, so a stage without tries waits for the next day.
    Util::setShown(row.go, false);
}

void HeroAllianceList::challenge(int stageId) {
    auto& model = dungeons();
    // Captures the stage by value because the confirmation may run it later. Both room checks sit
    // inside, so they are made at the moment of sending, also after a prompt.
    const auto request = [stageId] {
        if (fw::getDataProxy<Pack::PackDataProxy>().isPackFull()) return prompts().toast("包裹已满，无法进行此操作。");
        if (character().isHerosFull()) return prompts().toast("携带英雄已满，无法进行此操作。");
        sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_CHALLENGE, {.dupID = stageId});
    };
    // The day's quota goes first. With none left a challenge card is needed, and its use is
    // confirmed unless the player has switched that question off.
    if (model.getAllianceTimes() > 0) return request();
    if (fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(Pack::HERO_CHALLENGE_CARD) < 1) {
        return prompts().toast("当前无挑战次数或英雄挑战卡。");
    }
    if (!model.allianceUseCardWarn) return request();
    prompts().confirm({.text = "将消耗你的1张挑战卡来进行挑战，你确定吗？",
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = _owner.makeHandle([request](const Answer& answer) {
                           // The flag lives in the dungeons model, so the choice outlasts this
                           // view. It is stored whichever button closes the prompt, while the
                           // request needs button 1, the OK that stands first.
                           dungeons().allianceUseCardWarn = !answer.ticked();
                           if (answer.button == 1) request();
                       }),
                       .checkBox = true});
}

HeroAlliance::HeroAlliance() : View("Armory.HeroAlliance") {}

void HeroAlliance::initialize() {
    widgetFromJsonFile("ui/new_armory_alliance.json");
    _strip = child<pf::ScrollView>("alliance/tiles");
    for (int index = 1; index <= CHAPTERS; ++index) {
        const std::string path = fmt::format("alliance/tiles/tile{}", index);
        // The lock is fetched with findChild and tested before use in showTiles, so a tile may
        // lack one. The other parts are used without a test and have to be in the layout.
        _tiles.push_back(
            {child(path), child(path + "/select"), findChild(path + "/lock"), child<pf::Label>(path + "/count")});
        onTap(child(path + "/bg"), [this, index] { onTouchTile(index); });
    }
    _list = std::make_unique<HeroAllianceList>(child("alliance/list"), *this);
    onTap("alliance/prev", [this] { scrollTiles(-1); });
    onTap("alliance/next", [this] { scrollTiles(1); });

    // Fills the chapters in table order, which decides the tile each one gets. It must precede
    // showTiles, which reads them by position.
    for (const auto* chapter : tables::where(&tables::ChapterTemplate::chapter_type, ALLIANCE_CHAPTER)) {
        _chapters.push_back(chapter);
    }
    selectTile(1);
    showTiles();

    const auto& events = DungeonsConst::STATE_EVENT;
    addEventHandler(events.DUNGEON_COUNT_UPDATE, &HeroAlliance::refreshList);
    addEventHandler(events.CHAPTER_COUNT_UPDATE, &HeroAlliance::updateTimes);
    addEventHandler(events.RESPONSE_RESET_RECORDS, &HeroAlliance::refreshList);
    addEventHandler(events.UPDATE_LEVEL_LIST, &HeroAlliance::refreshList);
    updateTimes();
    getLastSweepAward();
    // Sent after the handlers are registered, so that an answer finds them in place.
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP_INFO, ALLIANCE_CHAPTER);
}

void HeroAlliance::finalize() {
    HeroRoad::SuperAwardPreview::hide();
    // The list object itself stays, so a late refreshList still has something to call, and finds
    // no rows to work on.
    if (_list) _list->finalize();
}

void HeroAlliance::showTiles() {
    // Ends as the last open chapter with a reached stage. If chapter 2 has 3 reached and chapter 3
    // has 0, the view opens on 2; chapter 1 is the fallback.
    int target = 1;
    // Bounded by both the tiles and the table, so fewer chapters than tiles cannot run past the
    // end.
    for (int index = 1; index <= std::min<int>(CHAPTERS, std::ssize(_chapters)); ++index) {
        const tables::ChapterTemplate& chapter = *_chapters[index - 1];
        Tile& tile = _tiles[index - 1];
        child<pf::Label>(fmt::format("alliance/tiles/tile{}/name", index))
            ->setText(fmt::format("第{}章", Context::getChinaNum(index).value_or("")));
        if (index == 1) {
            tile.count->setText(countText(chapter.chapter_id));
            continue;
        }
        for (const int town : townConditions(chapter)) {
            if (character().checkMapCanIn(town).allowed) {
                if (tile.lock) tile.lock->setVisible(false);
                tile.count->setText(countText(chapter.chapter_id));
                if (dungeons().getLevelOpenNumWithUID(chapter.chapter_id).reached > 0) target = index;
            } else {
                tile.count->setText("");
            }
        }
    }
    _openTimer = after(0.4, [this, target] {
        // Each tile step counts 55, so target 3 scrolls to 110 and target 1 to 0. This is also the
        // first point at which the list gets a chapter.
        scrollTileStripTo(*_strip, 55.0 * (target - 1));
        updateLevelList(target);
        selectTile(target);
    });
}

void HeroAlliance::onTouchTile(int index) {
    if (index > std::ssize(_chapters)) return;
    bool closed = false;
    for (const int town : townConditions(*_chapters[index - 1])) {
        // Goes on after a closed town, so each missing town gets its own message. One closed town
        // is enough to refuse the tap.
        if (character().checkMapCanIn(town).allowed) continue;
        prompts().toast("未开启，需要开启" + character().getMapNameById(town) + "。");
        closed = true;
    }
    if (closed) return;
    updateLevelList(index);
    selectTile(index);
}

void HeroAlliance::selectTile(int index) {
    for (int each = 1; each <= CHAPTERS; ++each) _tiles[each - 1].select->setVisible(each == index);
}

void HeroAlliance::scrollTiles(int step) {
    scrollTileStrip(*_strip, step);
}

void HeroAlliance::updateLevelList(std::optional<int> index) {
    // Without an index the chapter shown last is kept, and the call rebuilds its list and jumps
    // again.
    if (index) _index = *index;
    if (_index < 1 || _index > std::ssize(_chapters)) return;
    const tables::ChapterTemplate& chapter = *_chapters[_index - 1];
    _list->updateWithChapterUID(chapter.chapter_id);
    int last = 1;
    for (int position = 1; position <= std::ssize(chapter.dup_list); ++position) {
        const auto* stage = dungeons().getLevelWithUID(chapter.dup_list[position - 1]);
        if (!stage) return fw::report(fmt::format("the alliance stage {} is unknown", chapter.dup_list[position - 1]));
        if (stage->isUnlocked()) last = position;
    }
    // The list is upside down, so the position is mirrored: of 10 stages with the 4th as last
    // unlocked, the jump goes to row 7. With none unlocked it goes to row 10, the first stage.
    _list->jumpToItemByIndex(static_cast<int>(chapter.dup_list.size()) + 1 - last);
}

void HeroAlliance::refreshList() {
    _list->refreshListView();
}

void HeroAlliance::updateTimes() {
    child<pf::Label>("alliance/times/times")->setText(std::to_string(dungeons().getAllianceTimes()));
}

void HeroAlliance::getLastSweepAward() {
    const auto pending = dungeons().allianceSweep.awardLevelUID;
    // The id is present just when a sweep has an award waiting; without one no request is sent.
    if (!pending) return;
    fw::globalCommand<Dungeons::DungeonsCommand>().onRequestGetSweepAward(*pending);
}

}  // namespace gm::Armory
