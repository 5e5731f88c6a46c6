/*
 * Connects the hero screen's events with the server in both directions. A request event carries a
 * small struct, which a free function copies into a protobuf message and sends without waiting.
 * Answers arrive later through the member handlers, and most are passed on whole, failures
 * included, as state events for the views to judge. The evolution answer also renews the hero
 * marks and may show a new skill, while the answer to saving a training ends here as a toast.
 */
#include "screens/hero/heros_panel_command.h"

#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "protocol/p12.pb.h"
#include "protocol/p17.pb.h"

namespace gm {
namespace {

// Result codes of sc_12101; any other value counts as a plain failure.
enum TRAIN_SAVE { SAVED = 0, NOTHING_TO_SAVE = 6, NO_SUCH_HERO = 7 };

void sendProtocolId17002(Id64 id) {
    p17::cs_17002 request;
    id.writeTo(*request.mutable_id());
    fw::send(request);
}

// Writes one item for each potion, in the order chosen. An empty choice still sends a request,
// with the hero's id alone.
void sendProtocolId17003(const HeroUpgrade& upgrade) {
    p17::cs_17003 request;
    upgrade.id.writeTo(*request.mutable_id());
    for (const HeroUpgrade::Potion& potion : upgrade.item) {
        auto& item = *request.add_item();
        item.set_template_id(potion.id);
        item.set_amount(potion.amount);
    }
    fw::send(request);
}

void sendProtocolId17010(const HeroEvolution& evolution) {
    p17::cs_17010 request;
    evolution.id.writeTo(*request.mutable_id());
    // The materials field is a list, but at most one hero goes into it; without a selection it
    // stays empty.
    if (evolution.selectHeroID) evolution.selectHeroID->writeTo(*request.add_materials());
    fw::send(request);
}

// Signing and cancelling carry the same two ids in different message types, so the type alone
// tells the server which is meant. Any Request used here needs both an owner_id and a contract_id.
template <class Request>
void sendContract(const HeroContract& contract) {
    Request request;
    contract.owner_id.writeTo(*request.mutable_owner_id());
    contract.contract_id.writeTo(*request.mutable_contract_id());
    fw::send(request);
}

void sendProtocolId12100(const HeroTraining& training) {
    p20::cs_12100 request;
    training.id.writeTo(*request.mutable_id());
    request.set_type(training.type);
    request.set_use_crystal(training.useCrystal);
    fw::send(request);
}

// Only the hero's id is sent, so the values to be saved are not part of the request.
void sendProtocolId12101(Id64 id) {
    p20::cs_12101 request;
    id.writeTo(*request.mutable_id());
    fw::send(request);
}

// Learning once and learning five times send the same fields; the message type makes the
// difference, and no count is sent.
template <class Request>
void sendSkillLearning(const HeroSkillLearning& learning) {
    Request request;
    learning.id.writeTo(*request.mutable_id());
    request.set_skill_id(learning.skillid);
    fw::send(request);
}

// Signing is 17025 and cancelling is 17024, the reverse of the order one might expect. Swapping
// them would compile, since both take a HeroContract.
void sendProtocolId17025(const HeroContract& contract) {
    sendContract<p17::cs_17025>(contract);
}

void sendProtocolId17024(const HeroContract& contract) {
    sendContract<p17::cs_17024>(contract);
}

void sendProtocolId12200(const HeroSkillLearning& learning) {
    sendSkillLearning<p20::cs_12200>(learning);
}

void sendProtocolId12201(const HeroSkillLearning& learning) {
    sendSkillLearning<p20::cs_12201>(learning);
}

}  // namespace

HerosPanelCommand::HerosPanelCommand() : Command(NAME) {}

// Requests go to free functions, as they need nothing from the command; answers go to members,
// which send state events. Request and answer numbers need not agree: 17002 is answered by 17006,
// 17003 by 17007 and 17010 by 17011, while the contract and skill messages keep one number both
// ways.
void HerosPanelCommand::initialize() {
    Command::initialize();
    addEventHandler(HEROS_EVENT.HEROS_DISMISS, &sendProtocolId17002);
    addEventHandler(HEROS_EVENT.HEROS_UPGRADE, &sendProtocolId17003);
    addEventHandler(HEROS_EVENT.HEROS_EVOLUTION, &sendProtocolId17010);
    addEventHandler(HEROS_EVENT.HEROS_SIGN_CONTRACT, &sendProtocolId17025);
    addEventHandler(HEROS_EVENT.HEROS_CANCEL_CONTRACT, &sendProtocolId17024);
    addEventHandler(HEROS_EVENT.HEROS_TRAIN, &sendProtocolId12100);
    addEventHandler(HEROS_EVENT.HEROS_TRAIN_SAVE, &sendProtocolId12101);
    addEventHandler(HEROS_EVENT.HEROS_SKILL_LEARN, &sendProtocolId12200);
    addEventHandler(HEROS_EVENT.HEROS_SKILL_LEARN_FIVE, &sendProtocolId12201);

    // No message number is given here: the parameter type of each handler says which answer it
    // takes.
    addProtocolHandler(&HerosPanelCommand::handleProtocolId17006);
    addProtocolHandler(&HerosPanelCommand::handleProtocolId17007);
    addProtocolHandler(&HerosPanelCommand::handleProtocolId17011);
    addProtocolHandler(&HerosPanelCommand::handleProtocolId17025);
    addProtocolHandler(&HerosPanelCommand::handleProtocolId17024);
    addProtocolHandler(&HerosPanelCommand::handleProtocolId12200);
    addProtocolHandler(&HerosPanelCommand::handleProtocolId12201);
    addProtocolHandler(&HerosPanelCommand::handleProtocolId12101);
}

// The result is not examined here, so whoever listens must read the code before treating the hero
// as gone.
void HerosPanelCommand::handleProtocolId17006(const p17::sc_17006& answer) {
    sendStateEvent(HEROS_EVENT.HEROS_DISMISS_RESPOND, answer);
}

void HerosPanelCommand::handleProtocolId17007(const p17::sc_17007& answer) {
    sendStateEvent(HEROS_EVENT.HEROS_UPGRADE_RESPOND, answer);
}

void HerosPanelCommand::handleProtocolId17011(const p17::sc_17011& answer) {
    sendStateEvent(HEROS_EVENT.HEROS_EVOLUTION_RESPOND, answer);
    // Failed answers too: the marks follow the roster, not the result.
    sendStateEvent(HEROS_EVENT.HERO_NOTE, fw::getDataProxy<Character::CharacterDataProxy>().hasHeroNote());
    // The new star and quality are used only for result 0, after the views have had the answer
    // itself.
    if (answer.result() == 0) {
        fw::getDataProxy<Hero::HeroDataProxy>().showNewSkillAfterEvolute(Id64::from(answer.id()), answer.to_star(),
                                                                         answer.to_quality());
    }
}

void HerosPanelCommand::handleProtocolId17025(const p17::sc_17025& answer) {
    sendStateEvent(HEROS_EVENT.HEROS_SIGN_CONTRACT_RESPOND, answer);
}

void HerosPanelCommand::handleProtocolId17024(const p17::sc_17024& answer) {
    sendStateEvent(HEROS_EVENT.HEROS_CANCEL_CONTRACT_RESPOND, answer);
}

void HerosPanelCommand::handleProtocolId12200(const p20::sc_12200& answer) {
    sendStateEvent(HEROS_EVENT.HEROS_SKILL_LEARN_RESPOND, answer);
}

void HerosPanelCommand::handleProtocolId12201(const p20::sc_12201& answer) {
    sendStateEvent(HEROS_EVENT.HEROS_SKILL_LEARN_FIVE_RESPOND, answer);
}

// A successful save stays silent. No state event is sent for any result, so a view cannot learn
// the outcome from this handler.
void HerosPanelCommand::handleProtocolId12101(const p20::sc_12101& answer) {
    switch (answer.ret()) {
        case SAVED: return;
        case NOTHING_TO_SAVE: return prompts().toast("没有属性可保存");
        case NO_SUCH_HERO: return prompts().toast("没有该英雄数据");
        default: return prompts().toast("保存失败");
    }
}

}  // namespace gm
