// The model of the stage-based dungeons: the campaign ("hunter"), the hero alliance and the burning crusade.
#pragma once

#include <functional>

#include "framework/data_proxy.h"
#include "model/dungeons/crusade.h"
#include "model/dungeons/records.h"
#include "model/dungeons/sweeps.h"
#include "tables/tuples/bound_item_count.h"
#include "tables/tuples/display_drop.h"

namespace p16 {
class award_info;
class chapter_info;
class dup_info;
}  // namespace p16

namespace p28 {
class sc_28000;
class sc_28002;
}  // namespace p28

namespace tables {
struct HunterHallShop;
}

namespace gm::Dungeons {

/// "3 of 9".
struct Tally {
    int reached = 0;
    int total = 0;

    bool operator==(const Tally&) const = default;
};

struct StagePlace {
    int chapterIndex = 0;
    int position = 0;  ///< in the chapter, from 1
};

/// The reward of a won stage, until its cards are flipped.
struct CardFlip {
    int dupType = 0;
    int levelId = 0;
    int stars = 0;
    Items items{};
};

/// A lookup by an id that is not held gives null, nothing or false. Dark-abyss stages are never held here.
class DungeonsDataProxy : public fw::DataProxy {
public:
    /// The first pass of this stage is followed by a dialogue.
    static constexpr int OPEN_PLOT_DIALOG_CHAPTERID = 20104;
    static constexpr int PLOT_DIALOG_ID = 100;
    /// Campaign entries a day: with the full reward, and in all. Beyond the first the reward is discounted.
    static constexpr int challengeCountNormalAward = 50;
    static constexpr int challengeCountUpperLimit = 150;
    static constexpr double challengeAwardDiscount = 0.1;

    DungeonsDataProxy();
    void initialize() override;

    // Chapters.
    fw::Property<bool> hunterHasAward;                   ///< announced at every recomputation
    std::optional<int> hunterChaptersLatestUnlockedUID;  ///< the last campaign chapter that is open and not passed
    bool updatedFromServer = false;

    /// The chapter ids of a DUNGEON_TYPE in play order.
    const std::vector<int>& chaptersKeyTable(int dungeonType) const;
    ChapterVO* getChapterWithUID(int chapterId);
    std::optional<int> getNextHunterChapterUID(int chapterId) const;
    std::optional<int> getPreHunterChapterUID(int chapterId) const;
    std::optional<int> getChapterUIDWithLevelUID(int levelId) const;
    std::optional<StagePlace> getChapterIndexAndLevel(int levelId) const;
    /// Unlocked stages of all.
    Tally getLevelOpenNumWithUID(int chapterId);
    /// Stars earned of those possible.
    Tally getLevelStarsNumWithUID(int chapterId);
    /// The entry level of an open chapter, which the caller compares with the player's; nothing when it is not open.
    std::optional<int> checkChapterIsOpen(int chapterId);
    /// The chapter on which the campaign opens.
    int getHunterLastCanOpenUID();
    /// Whether a star award or a stage's chest waits.
    bool checkHasAwardByChapter(int chapterId);
    /// The latest unlocked stage, or else the first.
    std::optional<int> getDefaultLevelWithChapterUID(int chapterId);

    // Stages.
    LevelVO* getLevelWithUID(int levelId);
    bool isLevelUnlockedWithUID(int levelId);
    bool isLevelPassedWithUID(int levelId);
    const tables::DuplicateTemplate* getDungeonConWithLevelID(int levelId) const;
    std::optional<int> getSystemTypeWithLevelID(int levelId) const;
    std::optional<int> getPassTypeWithLevelID(int levelId) const;
    const std::vector<tables::BoundItemCount>* getDropsShowWithLevelID(int levelId) const;
    /// The content of the stage's chest.
    const std::vector<tables::DisplayDrop>* getBoxShowWithLevelID(int levelId) const;
    /// What the cards can show after a pass with that many stars.
    const std::vector<tables::DisplayDrop>* getDisplayInfosWithLevelUIDAndPassStar(int levelId, int stars);
    /// 1 ordinary, 2 elite, 3 boss.
    std::optional<int> getMonsterType(int monsterBattleId) const;

    // Progress from the server. After the updates of one message, call the last two in this order.
    void updateChapterInfo(const p16::chapter_info& info);
    void updateLevelInfo(const p16::dup_info& info);
    void checkHunterHasAward();
    void updateAllDungeonsLatestUnlockedUID();

    // Sweeps. The maps are by run number, from 1.
    Sweep<Items> heroSweep;  ///< the dark abyss: one entry for each item
    Sweep<std::map<int, SweepRun>> hunterSweep;
    Sweep<std::map<int, Items>> allianceSweep;
    int hunterSweepLeftCount = 0;
    std::optional<Experience> beforeSweep;  ///< the player's, when the last sweeping view opened

    /// Null for a DUNGEON_TYPE that cannot be swept.
    SweepState* sweepOf(int dungeonType);
    void addSweepItems(int dungeonType, const p16::award_info& award);
    void clearSweepAwards(int dungeonType);
    /// Whether a new sweep may start; if not, says why.
    bool isSweepFinish(int dungeonType);
    SweepTimeLeft getLeftSweepTimeWithLevelUID(int levelId);

    // Today's counts.
    fw::Property<int> challengeCount;  ///< campaign entries
    /// The entries left today with the full reward, and in all: the server's count may be any int.
    int fullRewardsLeft() const;
    int entriesLeft() const;
    std::optional<int> challengingLevel;
    int allianceCurTimes = 0;    ///< entries
    int allianceTotalTimes = 0;  ///< tries bought
    bool challengeWarn = true;   ///< before a challenge with the lesser reward
    bool autoBattleWarn = true;
    bool allianceBuyTimeWarn = true;
    bool allianceUseCardWarn = true;
    /// The hero alliance's chapters or tries may have changed.
    fw::Signal<> allianceChanged;
    /// The counts of other features that arrive in the same push.
    fw::Signal<int> equipStrengthenResetsCounted;
    fw::Signal<int> soulTempleResetsCounted;

    /// Hero-alliance tries left today.
    int getAllianceTimes() const;
    /// Hero-alliance tries that the VIP level still allows to buy; may be below 0.
    int getCanBuyTimes() const;
    /// Offers one hero-alliance try; `showLack` says that the player has run out.
    void addChallengeTimes(bool showLack);

    // Rewards of a battle.
    std::optional<CardFlip> cardFlip;
    int openPlotDialogChapterState = 0;  ///< of OPEN_PLOT_DIALOG_CHAPTERID, as the last chapter list had it
    Items heroChallengeAwardItems;
    std::optional<int> heroChallengeAwardLevelUID;

    /// Uses up `cardFlip`. `callBack` runs when the cards are closed, or at once when there are none.
    void showTurnrewardView(std::function<void()> callBack);

    // The burning crusade and the stores.
    BurningCrusadeInfo& getBurningCrusadeInfo() { return _burningCrusadeInfo; }
    void updateBurningCrusade(const p28::sc_28000& answer);
    void updateBurningCrusadeTimes(const p28::sc_28002& answer);
    /// The id 0/0 dismisses the partner. The name is taken from the template.
    void updateBurningCrusadePartner(HiredPartner partner);
    /// Open means cleared, and within the player's level.
    CopyClearance judgeBurningCrusadeOpenByID(int copyId) const;
    std::vector<CrusadeGoods> getBurningCrusadeExchangeInfo() const;
    std::vector<CampaignGoods> getHuntersHallAllExchangeInfo() const;
    const tables::HunterHallShop* getHuntersHallExchangeInfo(int stage) const;

private:
    void buildChapters();
    void fillLinks();
    std::optional<int> hunterChapterBeside(int chapterId, int offset) const;
    void buyChallengeTime(bool showLack);

    std::map<int, ChapterVO> _chapters;
    std::map<int, std::vector<int>> _keyTables;  ///< by dungeon type
    std::map<int, int> _chapterOfLevel;
    BurningCrusadeInfo _burningCrusadeInfo;
};

}  // namespace gm::Dungeons
