/*
 * Fills a character's record either from the sign-in answer or, for another player, from a map
 * user's data, and answers questions about heroes, fragments and formation from what it holds. At
 * sign-in the plain fields are set before the observed ones, so observers see a complete record.
 * Later changes to soul, advance fragments and power go through setters that compare with the held
 * value, announce the difference and let a first value pass in silence. The contract hero choice
 * is read from the local cache on first use, so that cache must already be the player's own.
 */
#include "model/core/character_vo.h"

#include <algorithm>
#include <utility>

#include "framework/cache_manager.h"
#include "framework/timer/timer_manager.h"
#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/model_paths.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "protocol/p10.pb.h"
#include "protocol/p11.pb.h"
#include "tables/t_matrix_lv_table.h"
#include "tables/t_partner_comb_table.h"

namespace gm {
namespace {

constexpr char CONTRACT_HERO_KEY[] = "contractHeroNoShow";

void storeWithGain(std::optional<int>& stored, int value, int templateId) {
    // A first value or a fall is stored without a notice: 100 to 130 shows a gain of 30, 130 to 90
    // shows nothing. Widening comes before the subtraction, which could overflow an int.
    if (stored && value > *stored) featureLinks().showGain(templateId, std::int64_t{value} - *stored);
    stored = value;
}

}  // namespace

// The hero list starts with one entry for the player, which sorting leaves in front and the hero
// limit check counts.
CharacterVO::CharacterVO() : _heros{std::make_shared<HeroVO>()} {
    position = 2;
    racePosition.fill(5);
}

void CharacterVO::setSignInData(const p10::sc_10007& answer) {
    // The power is known from here on, so the next setEstimate is announced as a change.
    _signedIn = _hasEstimate = true;
    // Forgets the choice held for an earlier sign-in, so that the next read comes from this
    // player's cache.
    _contractHeroNoShow.reset();
    id = Id64::from(answer.user_id());
    name = answer.nick_name();
    sex = answer.sex();
    career = answer.career();
    quality = answer.quality();
    starLevel = answer.star_lev();
    gmLevel = answer.gm_lv();
    isOldPlayer = answer.old_user() != 0;

    honor = answer.honor();
    burnMoneyList = {answer.yz_copper1(), answer.yz_copper2(), answer.yz_copper3(), answer.yz_copper4()};
    // Soul and advance fragments are written directly: their setters would announce a repeated
    // sign-in's difference as a gain.
    _soul = answer.soul();
    _advanceFrag = answer.adv_fragment();
    guildDonate = answer.guild_contribute();
    friendShipPoint = answer.friendship();
    luckPoint = answer.luck_value();

    setAttributeData(answer.attribute());
    setSkillsData(answer);
    trainAttr = TrainAttribute::from(answer.train_attr());
    trainResult = TrainAttribute::from(answer.train_result());
    baseEstimate = answer.base_estimate();
    contractList = idsFrom(answer.contract());
    heroLimit = answer.partner_limit();
    enlargeTimes = answer.enlarge_times();

    // Last, so that their observers find the rest in place.
    level = answer.lev();
    exp = Util::int64ToInt(answer.exp());
    gold = Util::int64ToInt(answer.copper());
    tradeGold = Util::int64ToInt(answer.tradegold());
    rechargingDiamond = answer.diamond();
    boundDiamond = answer.bind_dm();
    estimate = answer.estimate();
    teamEstimate = answer.team_estimate();
}

// Through the model lookup, where a star of 0 counts as 1: a player not yet starred still walks the map in a model.
std::optional<std::string> CharacterVO::getCharacterArmatureName() const {
    const auto model = Util::getCharacterModel(career, sex, Util::ModelType::BATTLE, starLevel);
    return model ? std::optional(model->id) : std::nullopt;
}

int CharacterVO::burnMoney(int index) const {
    // The index counts from 1, so 1 is yz_copper1; anything outside the list gives 0.
    return index >= 1 && index <= std::ssize(burnMoneyList) ? burnMoneyList[index - 1] : 0;
}

void CharacterVO::setVitalityUpperLimit(int limit) {
    // Observers of the vitality are told of a new limit although the amount itself has not
    // changed.
    if (std::exchange(_vitalityUpperLimit, limit) != limit) vitality.notify();
}

void CharacterVO::setSoul(int soul) {
    storeWithGain(_soul, soul, RESOURCE::SOUL);
}

void CharacterVO::setAdvanceFrag(int fragments) {
    storeWithGain(_advanceFrag, fragments, RESOURCE::ADVANCE_FRAGMENT);
}

void CharacterVO::setEstimate(int value) {
    const int old = estimate();
    if (value == old) return;
    // Must be stored before the team's power is summed, since getTeamEstimate reads the player's
    // power from the record.
    estimate = value;
    if (!std::exchange(_hasEstimate, true)) return;

    const int team = fw::getDataProxy<Character::CharacterDataProxy>().getTeamEstimate();
    // Below this level the notice is left out, but the team's power is still updated.
    if (level() >= Util::numberWithStringID("TEXT_ESTUMATE_CHANGE_TIPS_LVL"))
        prompts().powerChange(team, fw::toInt(static_cast<double>(value) - old));
    Util::getCharacterVO().teamEstimate = team;
}

CharacterVO::HerosByStarOn CharacterVO::getHerosByStarOn() const {
    HerosByStarOn lists;
    for (const HeroPtr& hero : heroes()) (hero->position == 0 ? lists.off : lists.on).push_back(hero);
    return lists;
}

HeroList CharacterVO::getUpFightHeros() const {
    HerosByStarOn lists = getHerosByStarOn();
    // Drops heroes under contract and those whose template already stands in the formation, even
    // if they are another copy.
    std::erase_if(lists.off, [&](const HeroPtr& hero) {
        return hero->isUnderContract() || std::ranges::count(lists.on, hero->templateId, &HeroVO::templateId) > 0;
    });
    return lists.off;
}

std::optional<int> CharacterVO::getStarMapLimit() const {
    const tables::MatrixLv* reached = nullptr;
    for (const tables::MatrixLv* row : tables::all<tables::MatrixLv>()) {
        // Keeps the highest row that the level reaches, whatever the table's order: with rows at
        // 1, 20 and 40, level 35 takes 20. Below the lowest row the limit is absent.
        if (row->level <= level() && (!reached || row->level > reached->level)) reached = row;
    }
    return reached ? std::optional(reached->matrix_num) : std::nullopt;
}

void CharacterVO::setStarMapPosition(std::span<const FormationPlace> formation, int race) {
    takePlace(formation, Id64{}, race);
}

int CharacterVO::fragmentCount(int templateId) const {
    const auto found = heroFragList.find(templateId);
    return found == heroFragList.end() ? 0 : found->second;
}

bool CharacterVO::fragCanCompound() const {
    // With no fragments held the answer is no at once; otherwise a row that asks for 0 would pass.
    return !heroFragList.empty() && std::ranges::any_of(tables::all<tables::PartnerComb>(), [&](const auto* row) {
        return fragmentCount(row->com_fragment_id) >= row->com_fragment_num;
    });
}

bool CharacterVO::contractHeroNoShow() const {
    if (!_contractHeroNoShow) _contractHeroNoShow = fw::CacheManager::getInstance().getData(CONTRACT_HERO_KEY) == "1";
    return *_contractHeroNoShow;
}

void CharacterVO::setContractHeroNoShow(bool hide) {
    // Compares through the reader, which loads the stored choice if need be, so an unchanged
    // choice is not written again.
    if (hide == contractHeroNoShow()) return;
    _contractHeroNoShow = hide;
    fw::CacheManager::getInstance().setData(CONTRACT_HERO_KEY, hide ? "1" : "0");
}

void CharacterVO::setOtherPlayerData(const p11::MapUser& user) {
    id = Id64::from(user.user_id());
    name = user.nick_name();
    sex = user.sex();
    career = user.career();
    level = user.level();
    speed = user.speed();
    currentPosX = user.pos_x();
    modelId = user.model();
    status = user.status();
    guildId = user.guild();
    starLevel = std::max(user.starlv(), 1);
    // Only x comes from the server's data; y is drawn at random within the map's walking range, so
    // the map's bounds must be set first.
    currentPosY = fw::random(fw::toInt(worldStatus().offsetY), fw::toInt(worldStatus().canMoveHeight));
    setNextMoveTime();
    setNextSynTime();
}

void CharacterVO::setNextMoveTime() {
    // The random gap spreads out the moves of characters that arrive together.
    nextMoveTime = fw::TimerManager::getInstance().curTime() + fw::random(1, 10);
}

void CharacterVO::setNextSynTime() {
    nextSynTime = fw::TimerManager::getInstance().curTime() + 300;
}

}  // namespace gm
