// The player's sign-in, maps, heroes and looks. Evolution and skills are in character_growth.cpp.
#include "model/core/character_data_proxy.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "framework/cache_manager.h"
#include "framework/util/math.h"
#include "model/core/character_events.h"
#include "model/core/feature_links.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/model_paths.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/text_format.h"
#include "model/core/unlocks.h"
#include "model/core/world_status.h"
#include "protocol/p10.pb.h"
#include "protocol/p11.pb.h"
#include "tables/t_duplicate_exp_table.h"
#include "tables/t_equip_template_table.h"
#include "tables/t_map_npc_table.h"
#include "tables/t_map_template_table.h"
#include "tables/t_partner_enlarge_table.h"

namespace gm::Character {
namespace {

/// Despite its name, it holds whether the other players show.
constexpr char OTHERS_VISIBLE_KEY[] = "hideScenePlayer";

// Absent both when nothing is worn and when the worn item names no model (zero or less), so
// callers need one check to fall back. An id that the equipment table lacks throws in the lookup.
std::optional<int> fashionModel(std::optional<int> templateId) {
    if (!templateId) return std::nullopt;
    const int model = tables::get(&tables::EquipTemplate::template_id, *templateId).str_module;
    return model > 0 ? std::optional(model) : std::nullopt;
}

}  // namespace

CharacterDataProxy::CharacterDataProxy() : DataProxy("Character.CharacterDataProxy") {}

void CharacterDataProxy::signIn(const p10::sc_10007& answer) {
    auto& clock = fw::getDataProxy<GameServer::GameServerDataProxy>();
    clock.updateDeltaTime(answer.server_now());
    clock.setStartTimestamp(answer.server_start());

    auto& cache = fw::CacheManager::getInstance();
    // Selects this player's cache, so it must run before the read below.
    cache.init(Id64::from(answer.user_id()));
    // Any stored value but the text "false" shows the others.
    _othersVisible = cache.getData(OTHERS_VISIBLE_KEY) != "false";
    // The record goes last because filling it wakes observers, which can then rely on the clock
    // and the cache.
    _player.setSignInData(answer);
}

void CharacterDataProxy::setOtherCharacterVisible(bool visible) {
    _othersVisible = visible;
    fw::CacheManager::getInstance().setData(OTHERS_VISIBLE_KEY, visible);
}

std::int64_t CharacterDataProxy::getDiamondCount() const {
    return std::int64_t{_player.rechargingDiamond()} + _player.boundDiamond();
}

double CharacterDataProxy::getWorldLevelExp(double exp) const {
    const double bonus = _player.worldExpScale();
    // A bonus of 15 turns 33 into floor(115 * 33 / 100) = floor(37.95) = 37. Without a bonus the
    // value comes back as it is, any fraction included.
    return bonus <= 0 ? exp : std::floor((bonus + 100) * exp / 100);
}

std::optional<std::int64_t> CharacterDataProxy::getStageFightExp() const {
    const auto* row = tables::find(&tables::DuplicateExp::level, _player.level());
    if (!row) return std::nullopt;
    return fw::toInt64(getWorldLevelExp(row->exp));
}

MapEntry CharacterDataProxy::checkMapCanIn(int mapId) const {
    MapEntry entry;
    // The loop goes on after a failed condition, so the entry still gathers what the map asks for
    // when it is refused. Kinds other than level and stage are ignored, and a map without
    // conditions is open.
    for (const auto& [kind, value] : tables::get(&tables::MapTemplate::map_id, mapId).conditions) {
        if (kind == OpenCondition::LEVEL) {
            entry.level = value;
            entry.allowed &= _player.level() >= value;
        } else if (kind == OpenCondition::STAGE) {
            if (std::string name = featureLinks().chapterNameOfStage(value); !name.empty()) entry.chapterName = name;
            entry.allowed &= featureLinks().isStagePassed(value);
        }
    }
    return entry;
}

std::string CharacterDataProxy::getMapNameById(int mapId) const {
    return tables::get(&tables::MapTemplate::map_id, mapId).name;
}

bool CharacterDataProxy::transferMap(int mapId) {
    if (mapId == worldStatus().mapId()) {
        prompts().toast("你已在" + getMapNameById(mapId));
        return false;
    }
    if (const MapEntry entry = checkMapCanIn(mapId); !entry.allowed) {
        prompts().toast("通关战役" + entry.chapterName + "开启" + getMapNameById(mapId) + "！");
        return false;
    }
    // The map's transfer gate gives the x to arrive at. A map without one is refused with no
    // message.
    const auto* gate = tables::find(&tables::MapNpc::cfg_map_id, mapId, &tables::MapNpc::cfg_npc_id, NPC_ID::TRANSFER);
    if (!gate) return false;

    p11::cs_11013 request;
    request.set_map_id(mapId);
    request.set_x(gate->cfg_pos_x);
    send(request);
    // Means that the request went out, not that the player has moved.
    return true;
}

int CharacterDataProxy::getTeamEstimate(bool base, int race) const {
    double total = base ? _player.baseEstimate : _player.estimate();
    for (const HeroPtr& hero : _player.heroes()) {
        if (hero->positionIn(race) > 0) total += base ? hero->baseEstimate : hero->estimate;
    }
    return fw::toInt(total);
}

void CharacterDataProxy::sortUserHeros(int race) {
    const auto strength = [race](const HeroPtr& hero) {
        // In the default formation being placed counts as 1 whatever the place, so placed heroes
        // rank among themselves from the star on. For a race the place number itself ranks first,
        // the higher in front. Template ids are negated because the sort is descending: with all
        // else equal, -101 > -205 puts 101 first.
        const int place = race == 0 ? hero->position != 0 : hero->positionIn(race);
        return std::tuple(place, hero->star, hero->quality, hero->level, hero->estimate,
                          -std::int64_t{hero->templateId});
    };
    HeroList& list = _player.getHerosList();
    // An empty list has no front entry to step over, and begin() + 1 would be undefined.
    if (list.empty()) return;
    std::stable_sort(list.begin() + 1, list.end(),
                     [&](const HeroPtr& a, const HeroPtr& b) { return strength(a) > strength(b); });
}

bool CharacterDataProxy::isHerosFull() const {
    // The list also holds the player's own entry, hence > and not >=: with a limit of 50, 50
    // heroes make 51 entries and count as full.
    return std::ssize(_player.getHerosList()) > _player.heroLimit;
}

void CharacterDataProxy::showCharacterHeroLimitTip() {
    prompts().confirm({.text = "英雄数量已达上限\n可前往解雇或扩充英雄数量上限",
                       .buttons = {"扩充", "解雇", "取消"},
                       .onClose = makeHandle([this](const Answer& answer) {
                           if (answer.button == 1) addCharacterHeroLimit();
                           if (answer.button == 2) openView("Hero.HeroExtractSoulPanel");
                       })});
}

void CharacterDataProxy::addCharacterHeroLimit() {
    // Rows are keyed by the number of the purchase: after 2 purchases, row 3 is the next. No row
    // means that the last one has been bought.
    const auto* step = tables::find(&tables::PartnerEnlarge::times, fw::toInt(_player.enlargeTimes + 1.0));
    if (!step) return prompts().toast("已到达购买上限");
    prompts().ask(formatText("将使用%d水晶扩充%d英雄数量上限，确定购买？", {step->cost_dm, step->add_limit_num}),
                  makeHandle([this, step] {
                      // Checked on the answer and not before the question, as the balance may
                      // change while the dialog is open. The handler keeps a pointer to the row,
                      // so the table must stay in place until then.
                      if (getDiamondCount() < step->cost_dm) return prompts().toast("水晶不足");
                      sendGlobalEvent(CHARACTER_EVENT.ADD_HERO_NUM_LIMIT);
                  }));
}

bool CharacterDataProxy::hasHeroNote() const {
    return featureLinks().isSomeHeroCanEvolute() || isCharacterCanEvolute().possible || isCharacterHasCanLevelUpSkill();
}

CharacterModule CharacterDataProxy::getCharacterModule() const {
    constexpr int ADVENTURER = 4;
    // A worn suit that has a model wins; otherwise the battle model follows from sex and star
    // level.
    if (const auto suit = fashionModel(featureLinks().wornSuit())) return {std::to_string(*suit), true};
    const auto model = Util::getCharacterModel(ADVENTURER, _player.sex, Util::ModelType::BATTLE, _player.starLevel);
    if (!model) throw pf::Error("the protagonist has no model for this sex and star level");
    return {model->id};
}

std::optional<int> CharacterDataProxy::getCharacterBgEffectId() const {
    return fashionModel(featureLinks().wornRing());
}

}  // namespace gm::Character
