/*
 * Applies the server's roster, skill and training messages to the shared character data, then
 * tells the screens through state events. Data is stored before its event goes out, so a listener
 * that reads the character sees the new values. Roster and skill changes also refresh the hero
 * button's note.
 */
#include "model/hero/heros_command.h"

#include "framework/util/lists.h"
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_events.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/star/star_map_data_proxy.h"
#include "platform/base/log.h"
#include "protocol/p12.pb.h"
#include "protocol/p17.pb.h"

namespace gm::Heros {
namespace {

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

/// Answers how the roster's length changed, if it did.
std::optional<int> applyEntry(const p17::PInfo& entry) {
    HeroList& roster = Util::getCharacterVO().getHerosList();
    // The index counts from 1: removeAt takes it as it is, while the direct access below subtracts
    // 1.
    const auto index = heroes().getHeroIndexById(Id64::from(entry.id()));
    if (!entry.is_in_team()) {
        // A hero who leaves without having been in the roster changes nothing.
        if (!index) return std::nullopt;
        fw::removeAt(roster, *index);
        return ROSTER_UPDATE::REMOVED;
    }
    // An update builds a whole new object, so code that still holds the old HeroPtr goes on seeing
    // the old values and has to fetch the hero again.
    const auto hero = std::make_shared<HeroVO>();
    hero->setData(entry);
    // Every screen names, models and ranks a hero by its template: one the tables lack is left out, not shown blank.
    if (!hero->abilitytpl) {
        pf::log("hero", "the roster got a hero of the unknown template " + std::to_string(entry.template_id()));
        return std::nullopt;
    }
    hero->setStarMapPosition(fw::getDataProxy<Star::StarMapDataProxy>().getStarMapVO());
    // A known hero is replaced in its place, which keeps the other indexes valid and reports no
    // change of length.
    if (index) {
        roster[*index - 1] = hero;
        return std::nullopt;
    }
    roster.push_back(hero);
    return ROSTER_UPDATE::ADDED;
}

const char* trainingRefusal(int code) {
    switch (code) {
        case 1: return "精华不足";
        case 2: return "金币不足";
        case 3: return "水晶不足";
        case 4: return "培养类型错误";
        case 5: return "培养属性到上限";
        case 7: return "没有该英雄数据";
        default: return "培养失败";
    }
}

}  // namespace

void sendHeroNote() {
    sendStateEvent(HEROS_EVENT.HERO_NOTE, character().hasHeroNote());
}

HerosCommand::HerosCommand() : Command("Heros.HerosCommand") {}

void HerosCommand::initialize() {
    addEventHandler(HEROS_EVENT.INITIALIZE, [this] { send(p17::cs_17004()); });
    addEventHandler(HEROS_EVENT.GET_OTHER_USER_HERO_INFO, &HerosCommand::onGetOtherUserHeroInfo);
    addProtocolHandler(&HerosCommand::handleProtocolId17000);
    addProtocolHandler(&HerosCommand::handleProtocolId17017);
    // The answer about another player's heroes is passed on whole and not stored here.
    addProtocolHandler([](const p17::sc_17022& answer) {
        sendStateEvent(BurningCrusadeConst::STATE_EVENT.UPDATE_PARTNER_HEROS, answer);
    });
    addProtocolHandler(&HerosCommand::handleProtocolId12100);
}

void HerosCommand::onGetOtherUserHeroInfo(Id64 friendId) {
    p17::cs_17022 request;
    friendId.writeTo(*request.mutable_friend_id());
    send(request);
}

void HerosCommand::handleProtocolId17000(const p17::sc_17000& push) {
    // Has to be read before the entries are applied, or there would be nothing to compare the new
    // estimate with.
    const int oldEstimate = character().getTeamEstimate();
    int kind = ROSTER_UPDATE::CHANGED;
    // The last entry that changed the length decides the kind: an addition followed by a plain
    // update stays ADDED, an addition followed by a removal becomes REMOVED.
    for (const auto& entry : push.info()) kind = applyEntry(entry).value_or(kind);
    sendStateEvent(GLOBAL_EVENT.HEROS_UPDATE_INFO, kind);
    sendHeroNote();

    const int estimate = character().getTeamEstimate();
    // The first push fills the roster, so its jump in power is not shown as a gain.
    if (!_firstUpdate && estimate != oldEstimate) prompts().powerChange(estimate, estimate - oldEstimate);
    Util::getCharacterVO().teamEstimate = estimate;
    _firstUpdate = false;
}

void HerosCommand::handleProtocolId17017(const p17::sc_17017& push) {
    Util::getCharacterVO().setSkillsData(push);
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_UPDATE, push);
    sendHeroNote();
}

void HerosCommand::handleProtocolId12100(const p20::sc_12100& answer) {
    const Id64 id = Id64::from(answer.id());
    // A refusal leaves the earlier training result as it was.
    if (answer.ret() != 0) {
        prompts().toast(trainingRefusal(answer.ret()));
    } else if (id == PLAYER_AS_HERO) {
        Util::getCharacterVO().trainResult = TrainAttribute::from(answer.result());
    } else if (const HeroPtr hero = heroes().getHeroById(id)) {
        hero->trainResult = TrainAttribute::from(answer.result());
    }
    // Sent after a refusal too, so a screen waiting for the answer hears of it either way.
    sendStateEvent(HEROS_EVENT.HEROS_TRAIN_RESPOND, answer);
}

}  // namespace gm::Heros
