/*
 * Turns two state events into the requests 17012 and 17016, and passes the answers of the same
 * numbers on as respond events that carry the whole message. Sending needs nothing from the
 * command, so free functions do it, while the answers go to members.
 */
#include "screens/hero/skill_fit_command.h"

#include "model/core/character_data_proxy.h"
#include "model/hero/hero_events.h"
#include "protocol/p17.pb.h"

namespace gm::Hero {
namespace {

void sendProtocolId17012(int skillId) {
    p17::cs_17012 request;
    request.set_skill_id(skillId);
    fw::send(request);
}

void sendProtocolId17016(const SkillBarChange& change) {
    p17::cs_17016 request;
    // Position and skill go out as given; a skill id of 0, which the skill popup's takeOff sends,
    // empties the position.
    request.set_position(change.position);
    request.set_skill_id(change.skill_id);
    fw::send(request);
}

}  // namespace

SkillFitCommand::SkillFitCommand() : Command(NAME) {}

void SkillFitCommand::initialize() {
    Command::initialize();
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_UPGRADE, &sendProtocolId17012);
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_SET_POSITION, &sendProtocolId17016);
    addProtocolHandler(&SkillFitCommand::handleProtocolId17012);
    addProtocolHandler(&SkillFitCommand::handleProtocolId17016);
}

void SkillFitCommand::handleProtocolId17012(const p17::sc_17012& answer) {
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_UPGRADE_RESPOND, answer);
    // Sent after each upgrade answer, whatever the answer says; a change of the bar does not touch
    // the note.
    sendStateEvent(HEROS_EVENT.HERO_NOTE, fw::getDataProxy<Character::CharacterDataProxy>().hasHeroNote());
}

void SkillFitCommand::handleProtocolId17016(const p17::sc_17016& answer) {
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_SET_POSITION_RESPOND, answer);
}

}  // namespace gm::Hero
