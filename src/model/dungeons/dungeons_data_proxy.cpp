// The chapters and stages.
#include "model/dungeons/dungeons_data_proxy.h"

#include <algorithm>

#include "framework/util/lists.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/map_links.h"
#include "model/core/util.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "protocol/p16.pb.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_monster_battle_template_table.h"

namespace gm::Dungeons {
namespace {

// Holds the chapters and stages with the player's progress, and answers questions about them.
// `buildChapters` makes the chapters from the tables and notes the chapter of each stage; the
// server's updates then fill in states, stars and awards, and skip ids that were not built. Most
// questions about a stage go through `getLevelWithUID`, which finds the chapter first, while fixed
// data is read straight from the tables. `hunterHasAward` and the latest unlocked ids are derived
// from that progress, so they are stale until recomputed after an update.
constexpr int FIRST_CAMPAIGN_CHAPTER = 2002;
constexpr int STARS_OF_A_STAGE = 3;

// Silent on a missing row, which `buildChapters` takes as a stage to skip; `stageRowFor` is the
// variant that logs.
const tables::DuplicateTemplate* stageRow(int levelId) {
    return tables::find(&tables::DuplicateTemplate::id, levelId);
}

/// Says on the console which lookup found no row.
const tables::DuplicateTemplate* stageRowFor(std::string_view proxy, std::string_view operation, int levelId) {
    const auto* row = stageRow(levelId);
    if (!row) pf::log(proxy, std::string(operation) + ": no row for the stage " + std::to_string(levelId));
    return row;
}

// Points into the table's own row, so nothing is copied. Null when the drop id has no row.
const std::vector<tables::DisplayDrop>* displayOf(int dropId) {
    const auto* drop = tables::find(&tables::DropTemplate::id, dropId);
    return drop ? &drop->extra_client_display : nullptr;
}

void applyProgress(LevelVO& level, const p16::dup_info& info) {
    level.status = info.state();
    level.rating = info.stars();
    level.currentPhase = info.cur_phase();
    level.fullScoreAwardReceived = info.super_award_recved();
    level.roundCount = info.acc_round();
    level.gotBox = info.got_box();
    // The records are replaced as a whole, so a type missing from this message does not keep its
    // old holder. If a type comes twice, the later one stays.
    level.passInfoList.clear();
    for (const p16::PassInfo& pass : info.info()) {
        level.passInfoList[pass.type()] = {pass.type(), pass.name(), Id64::from(pass.id()), pass.replay_id()};
    }
}

std::vector<AwardFlag> awardFlagsOf(const ChapterVO& chapter, const p16::chapter_info& info) {
    std::vector<AwardFlag> flags;
    for (const p16::AwardInfo& award : info.award_info()) {
        // A flag is kept only if its index names one of the chapter's star awards; others are
        // logged and dropped.
        if (fw::elementAt(chapter.passedAward, award.index())) {
            flags.push_back({award.index(), award.pass_award_recved()});
        } else {
            pf::log("Dungeons",
                    "chapter " + std::to_string(chapter.uid) + " has no star award " + std::to_string(award.index()));
        }
    }
    return flags;
}

TrainHouseInfo trainHouseInfoOf(const p16::Otherdata& info) {
    // Filled by position, so the order here must follow the members of `TrainHouseInfo`.
    return {{info.pass_award_list().begin(), info.pass_award_list().end()},
            {info.evaluate_award_list().begin(), info.evaluate_award_list().end()},
            info.wave_count(),
            info.times(),
            info.round()};
}

std::optional<int> latestUnlockedLevelOf(const ChapterVO& chapter) {
    std::optional<int> latest;
    for (const auto& [id, level] : chapter.levels) {
        // Each unlocked stage replaces the one before, so a locked stage in between does not end
        // the search: unlocked, locked, unlocked gives the third.
        if (level.isUnlocked()) latest = id;
    }
    return latest;
}

}  // namespace

DungeonsDataProxy::DungeonsDataProxy() : DataProxy("Dungeons.DungeonsDataProxy") {}

void DungeonsDataProxy::initialize() {
    buildChapters();
    fillLinks();
}

void DungeonsDataProxy::buildChapters() {
    for (const auto* row : tables::all<tables::ChapterTemplate>()) {
        if (row->chapter_type == DUNGEON_TYPE::DARK_ABYSS) continue;
        // References to elements of a `std::map` survive later insertions, so `chapter` stays
        // valid while the other rows are added.
        ChapterVO& chapter = _chapters.try_emplace(row->chapter_id, *row).first->second;
        _keyTables[row->chapter_type].push_back(row->chapter_id);
        for (const int levelId : row->dup_list) {
            const auto* stage = stageRow(levelId);
            // A stage without a row is left out, so a chapter may hold fewer stages than its
            // `dup_list` names.
            if (!stage) continue;
            chapter.levels.try_emplace(levelId, *stage);
            // A stage listed by two chapters belongs to the first one read. The stage was put into
            // `levels` just before, so an id found in `_chapterOfLevel` is also present in its
            // chapter.
            _chapterOfLevel.try_emplace(levelId, row->chapter_id);
        }
    }
    // The alliance is played in the order of the ids, the campaign in that of `index`. Other types
    // keep the table's order.
    std::vector<int>& alliance = _keyTables[DUNGEON_TYPE::ALLIANCE];
    std::sort(alliance.begin(), alliance.end());
    std::vector<int>& campaign = _keyTables[DUNGEON_TYPE::CAMPAIGN];
    std::stable_sort(campaign.begin(), campaign.end(),
                     [this](int a, int b) { return _chapters.at(a).index < _chapters.at(b).index; });
}

void DungeonsDataProxy::fillLinks() {
    FeatureLinks& links = featureLinks();
    // The links capture `this`, so the proxy must outlive their use.
    links.isStagePassed = [this](int levelId) { return isLevelPassedWithUID(levelId); };
    links.isStageUnlocked = [this](int levelId) { return isLevelUnlockedWithUID(levelId); };
    links.openChapterLevel = [this](int chapterId) { return checkChapterIsOpen(chapterId); };
    links.chapterNameOfStage = [this](int levelId) {
        const std::optional<int> chapterId = getChapterUIDWithLevelUID(levelId);
        // `at` cannot miss, because the ids in `_chapterOfLevel` come from built chapters. A stage
        // that is not held gives an empty name.
        return chapterId ? _chapters.at(*chapterId).name : std::string();
    };
    bind(hunterHasAward, [](bool waits) { mapLinks().notices.hunterShall = waits; });
    // The map's notice follows the announced number of tries: 3 turns it on, 0 turns it off.
    bind(_burningCrusadeInfo.challengeTimes, [](int times) { mapLinks().notices.burncrusade = times > 0; });
}

const std::vector<int>& DungeonsDataProxy::chaptersKeyTable(int dungeonType) const {
    // Static, so that the returned reference outlives the call when a type has no chapters.
    static const std::vector<int> NONE;
    const auto found = _keyTables.find(dungeonType);
    return found == _keyTables.end() ? NONE : found->second;
}

ChapterVO* DungeonsDataProxy::getChapterWithUID(int chapterId) {
    const auto found = _chapters.find(chapterId);
    return found == _chapters.end() ? nullptr : &found->second;
}

std::optional<int> DungeonsDataProxy::hunterChapterBeside(int chapterId, int offset) const {
    const std::vector<int>& order = chaptersKeyTable(DUNGEON_TYPE::CAMPAIGN);
    const int position = fw::indexOf(order, chapterId);
    // Positions count from 1, and 0 means that the chapter is not in the campaign. With the order
    // 2002, 2003, the chapter after 2002 is at 1 + 1 = 2; the one before would be at 0, which has
    // no element, so nothing is returned.
    const int* neighbour = position > 0 ? fw::elementAt(order, position + offset) : nullptr;
    return neighbour ? std::optional(*neighbour) : std::nullopt;
}

std::optional<int> DungeonsDataProxy::getNextHunterChapterUID(int chapterId) const {
    return hunterChapterBeside(chapterId, 1);
}

std::optional<int> DungeonsDataProxy::getPreHunterChapterUID(int chapterId) const {
    return hunterChapterBeside(chapterId, -1);
}

std::optional<int> DungeonsDataProxy::getChapterUIDWithLevelUID(int levelId) const {
    const auto found = _chapterOfLevel.find(levelId);
    return found == _chapterOfLevel.end() ? std::nullopt : std::optional(found->second);
}

std::optional<StagePlace> DungeonsDataProxy::getChapterIndexAndLevel(int levelId) const {
    const std::optional<int> chapterId = getChapterUIDWithLevelUID(levelId);
    if (!chapterId) return std::nullopt;
    // The row must exist, since the chapter was built from this same table.
    const auto& row = tables::get(&tables::ChapterTemplate::chapter_id, *chapterId);
    return StagePlace{row.chapter_index, fw::indexOf(row.dup_list, levelId)};
}

Tally DungeonsDataProxy::getLevelOpenNumWithUID(int chapterId) {
    const auto* row = tables::find(&tables::ChapterTemplate::chapter_id, chapterId);
    if (!row) return {};
    // The total counts the listed stages, including those without a row, which can't be unlocked
    // here.
    Tally stages{0, static_cast<int>(row->dup_list.size())};
    // The bool adds 1 for an unlocked stage and 0 for another.
    for (const int levelId : row->dup_list) stages.reached += isLevelUnlockedWithUID(levelId);
    return stages;
}

Tally DungeonsDataProxy::getLevelStarsNumWithUID(int chapterId) {
    const auto* row = tables::find(&tables::ChapterTemplate::chapter_id, chapterId);
    if (!row) return {};
    Tally stars;
    for (const int levelId : row->dup_list) {
        // Only stages of the BIG type give stars. With three of them rated 3 and 2 and one still
        // locked, the result is 5 of 9.
        if (getPassTypeWithLevelID(levelId) != PASS_TYPE::BIG) continue;
        stars.total += STARS_OF_A_STAGE;
        // The check also guarantees that the lookup after it is not null.
        if (isLevelUnlockedWithUID(levelId)) stars.reached += getLevelWithUID(levelId)->rating;
    }
    return stars;
}

std::optional<int> DungeonsDataProxy::checkChapterIsOpen(int chapterId) {
    const ChapterVO* chapter = getChapterWithUID(chapterId);
    if (!chapter || chapter->status == DUNGEON_STATUS::LOCK) return std::nullopt;
    const auto& character = fw::getDataProxy<Character::CharacterDataProxy>();
    for (const auto& [kind, value] : chapter->conditions) {
        // Only map conditions are tested here; conditions of other kinds don't close the chapter.
        if (kind == CHAPTER_CONDITION::MAP_OPEN && !character.checkMapCanIn(value).allowed) return std::nullopt;
    }
    return chapter->enterLevel;
}

int DungeonsDataProxy::fullRewardsLeft() const {
    // Clamping before the subtraction keeps the result within 0 to 50 and avoids an overflow on an
    // extreme count: 60 entries leave 0, and -5 counts as none used and leaves 50.
    return challengeCountNormalAward - std::clamp(challengeCount(), 0, challengeCountNormalAward);
}

int DungeonsDataProxy::entriesLeft() const {
    // The same 60 entries leave 90 here, so a player may still enter after the full rewards are
    // used up.
    return challengeCountUpperLimit - std::clamp(challengeCount(), 0, challengeCountUpperLimit);
}

int DungeonsDataProxy::getHunterLastCanOpenUID() {
    int last = FIRST_CAMPAIGN_CHAPTER;
    for (const int chapterId : chaptersKeyTable(DUNGEON_TYPE::CAMPAIGN)) {
        // A chapter above the player's level is passed over, but the first one within it that is
        // not open ends the search. With entry levels 10, 20 and 40, all open, a player of level
        // 30 gets the second; if the second is locked, the first.
        if (_chapters.at(chapterId).enterLevel > Util::getCharacterLevel()) continue;
        if (!checkChapterIsOpen(chapterId)) break;
        last = chapterId;
    }
    return last;
}

bool DungeonsDataProxy::checkHasAwardByChapter(int chapterId) {
    const ChapterVO* chapter = getChapterWithUID(chapterId);
    if (!chapter) return false;
    // A locked chapter has no star awards to claim, yet the chests of its stages are still looked
    // at below.
    if (chapter->status != DUNGEON_STATUS::LOCK) {
        const int stars = getLevelStarsNumWithUID(chapterId).reached;
        for (const AwardFlag& flag : chapter->awardList) {
            const tables::StarAward* award = fw::elementAt(chapter->passedAward, flag.index);
            // With 5 stars earned, an unclaimed award for 3 counts and one for 9 does not.
            if (award && !flag.pass_award_recved && award->stars <= stars) return true;
        }
    }
    return std::any_of(chapter->levels.begin(), chapter->levels.end(), [this](const auto& entry) {
        const LevelVO& level = entry.second;
        // A chest waits if the stage is passed, its box is not taken and its drop has a row. The
        // table lookup comes last, so it is spared for stages that fail the cheaper tests.
        return level.isPassed() && level.gotBox == 0 && getBoxShowWithLevelID(level.uid);
    });
}

std::optional<int> DungeonsDataProxy::getDefaultLevelWithChapterUID(int chapterId) {
    ChapterVO* chapter = getChapterWithUID(chapterId);
    // The test for no stages protects the `begin()` below.
    if (!chapter || chapter->levels.empty()) return std::nullopt;
    const LevelVO* latest = chapter->getLatestUnlockedLevel();
    return latest ? latest->uid : chapter->levels.begin()->first;
}

LevelVO* DungeonsDataProxy::getLevelWithUID(int levelId) {
    const std::optional<int> chapterId = getChapterUIDWithLevelUID(levelId);
    if (!chapterId) return nullptr;
    ChapterVO& chapter = _chapters.at(*chapterId);
    LevelVO* level = chapter.findLevel(levelId);
    // `findLevel` finds the stage, as `buildChapters` fills both maps together. A stage whose own
    // chapter type differs from its chapter's counts as not held, so it reads as locked and its
    // progress updates are dropped.
    return level->chapterType == chapter.type ? level : nullptr;
}

bool DungeonsDataProxy::isLevelUnlockedWithUID(int levelId) {
    const LevelVO* level = getLevelWithUID(levelId);
    return level && level->isUnlocked();
}

bool DungeonsDataProxy::isLevelPassedWithUID(int levelId) {
    const LevelVO* level = getLevelWithUID(levelId);
    return level && level->isPassed();
}

// Reads the table, not the held stages, so it also serves a stage that no built chapter contains.
const tables::DuplicateTemplate* DungeonsDataProxy::getDungeonConWithLevelID(int levelId) const {
    return stageRowFor(name(), "getDungeonConWithLevelID", levelId);
}

std::optional<int> DungeonsDataProxy::getSystemTypeWithLevelID(int levelId) const {
    const auto* row = stageRowFor(name(), "getSystemTypeWithLevelID", levelId);
    return row ? std::optional(row->dup_type) : std::nullopt;
}

std::optional<int> DungeonsDataProxy::getPassTypeWithLevelID(int levelId) const {
    const auto* row = stageRowFor(name(), "getPassTypeWithLevelID", levelId);
    // An empty result equals no pass type, so `getLevelStarsNumWithUID` leaves such a stage out.
    return row ? std::optional(row->pass_type) : std::nullopt;
}

const std::vector<tables::BoundItemCount>* DungeonsDataProxy::getDropsShowWithLevelID(int levelId) const {
    const auto* row = stageRowFor(name(), "getDropsShowWithLevelID", levelId);
    return row ? &row->show_drops : nullptr;
}

const std::vector<tables::DisplayDrop>* DungeonsDataProxy::getBoxShowWithLevelID(int levelId) const {
    const auto* row = stageRowFor(name(), "getBoxShowWithLevelID", levelId);
    // Null either when the stage has no row or when its box drop has none;
    // `checkHasAwardByChapter` takes both as no chest.
    return row ? displayOf(row->box_drop) : nullptr;
}

const std::vector<tables::DisplayDrop>* DungeonsDataProxy::getDisplayInfosWithLevelUIDAndPassStar(int levelId,
                                                                                                  int stars) {
    const LevelVO* level = getLevelWithUID(levelId);
    if (!level) return nullptr;
    for (const tables::StarAward& award : level->passedAward) {
        // The stars must match exactly; 3 stars do not fall back to the award for 2. A matching
        // award without a drop row is passed over and the search goes on.
        if (award.stars != stars) continue;
        if (const auto* display = displayOf(award.drop_id)) return display;
    }
    return nullptr;
}

std::optional<int> DungeonsDataProxy::getMonsterType(int monsterBattleId) const {
    const auto* row = tables::find(&tables::MonsterBattleTemplate::id, monsterBattleId);
    return row ? std::optional(row->monster_type) : std::nullopt;
}

void DungeonsDataProxy::updateChapterInfo(const p16::chapter_info& info) {
    ChapterVO* chapter = getChapterWithUID(info.chapter_id());
    if (!chapter) return;
    chapter->status = info.state();
    chapter->rating = info.stars();
    // Replaces all flags, so an award missing from the message no longer counts as waiting.
    chapter->awardList = awardFlagsOf(*chapter, info);
    chapter->trainHouseInfo = trainHouseInfoOf(info.info());
}

void DungeonsDataProxy::updateLevelInfo(const p16::dup_info& info) {
    if (LevelVO* level = getLevelWithUID(info.dup_id())) applyProgress(*level, info);
}

void DungeonsDataProxy::checkHunterHasAward() {
    const std::vector<int>& ids = chaptersKeyTable(DUNGEON_TYPE::CAMPAIGN);
    // `edit` writes without announcing, so `notify` must follow for the map's notice to learn the
    // result.
    hunterHasAward.edit() = std::any_of(ids.begin(), ids.end(), [this](int id) { return checkHasAwardByChapter(id); });
    hunterHasAward.notify();
}

void DungeonsDataProxy::updateAllDungeonsLatestUnlockedUID() {
    // Cleared first, so that no old chapter remains when none is open.
    hunterChaptersLatestUnlockedUID.reset();
    for (const int type : {DUNGEON_TYPE::CAMPAIGN, DUNGEON_TYPE::BURNING_CRUSADE}) {
        for (const int chapterId : chaptersKeyTable(type)) {
            ChapterVO& chapter = _chapters.at(chapterId);
            // A locked chapter keeps the value it had.
            if (chapter.status != DUNGEON_STATUS::LOCK) chapter.latestUnlockedLevelIdx = latestUnlockedLevelOf(chapter);
            if (type == DUNGEON_TYPE::CAMPAIGN && chapter.status == DUNGEON_STATUS::OPEN) {
                // The last open chapter in play order wins: with passed, open, locked it is the
                // second.
                hunterChaptersLatestUnlockedUID = chapterId;
            }
        }
    }
}

}  // namespace gm::Dungeons
