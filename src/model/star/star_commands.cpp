/*
 * Keeps the six line-ups in step with the server and passes on the player's moves. A 19000 answer
 * is written to the player and hero records race by race; the default line-up also goes to
 * StarMapDataProxy. Then UPDATE_MATRIX goes out and the team estimate is recomputed. A move goes
 * out as 19001, and its answer carries just a result, so the new places come with a later 19000.
 */
#include "model/star/star_commands.h"

#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/star/star_events.h"
#include "model/star/star_map_data_proxy.h"
#include "protocol/p19.pb.h"

namespace gm {
namespace Star {
namespace {

/// An empty list leaves that line-up as it was.
void applyLineUp(int race, const google::protobuf::RepeatedPtrField<p19::MatrixInfo>& entries) {
    if (entries.empty()) return;
    std::vector<FormationPlace> lineUp;
    for (const auto& entry : entries) lineUp.push_back({Id64::from(entry.id()), entry.place()});
    CharacterVO& player = Util::getCharacterVO();
    player.setStarMapPosition(lineUp, race);
    for (const HeroPtr& hero : player.getHerosList()) hero->setStarMapPosition(lineUp, race);
    // The default line-up alone feeds the proxy and the hero sorting. The list is moved away
    // below, so the records above must be given it first.
    if (race != 0) return;
    fw::getDataProxy<StarMapDataProxy>().setStarMapVO(std::move(lineUp));
    fw::getDataProxy<Character::CharacterDataProxy>().sortUserHeros();
}

}  // namespace

StarMapCommand::StarMapCommand() : Command("Star.StarMapCommand") {}

void StarMapCommand::initialize() {
    addEventHandler(GLOBAL_EVENT.STARMAP_GET_MATRIX_INFO, [this] { send(p19::cs_19000()); });
    addProtocolHandler(&StarMapCommand::handleProtocolId19000);
}

void StarMapCommand::handleProtocolId19000(const p19::sc_19000& lineUps) {
    int race = 0;
    // In the order of the races, which is not that of the fields.
    for (const auto* entries : {&lineUps.info(), &lineUps.human(), &lineUps.beast(), &lineUps.night_elf(),
                                &lineUps.blood_elf(), &lineUps.troll()}) {
        // The position in the list is the race number: info() is 0, human() 1, and so on to
        // troll() 5. Reordering the list would store line-ups under the wrong race.
        applyLineUp(race++, *entries);
    }
    sendStateEvent(STAR_EVENT.UPDATE_MATRIX);
    Util::getCharacterVO().teamEstimate = fw::getDataProxy<Character::CharacterDataProxy>().getTeamEstimate();
}

}  // namespace Star

StarPanelCommand::StarPanelCommand() : Command("StarPanelCommand") {}

void StarPanelCommand::initialize() {
    addEventHandler(STAR_EVENT.MOVE_MATRIX, &StarPanelCommand::onMoveMatrix);
    addProtocolHandler(&StarPanelCommand::handleProtocolId19001);
}

void StarPanelCommand::onMoveMatrix(const MatrixMove& move) {
    p19::cs_19001 request;
    move.id.writeTo(*request.mutable_id());
    request.set_place(move.place);
    request.set_style(move.style);
    send(request);
}

void StarPanelCommand::handleProtocolId19001(const p19::sc_19001& answer) {
    sendStateEvent(STAR_EVENT.ERROR_INFO, answer.result());
    // Success brings no UPDATE_MATRIX here, since the records still hold the old places. A refusal
    // does, so that the screen can return to them.
    if (answer.result() == 0) return prompts().playSound("effect_hero_standby");
    sendStateEvent(STAR_EVENT.UPDATE_MATRIX);
}

}  // namespace gm
