/*
 * Sends the claim of a free hero and handles two messages: the list of claimed heroes and the
 * result of a claim. A successful claim only shows the hero's name; the claimed list changes when
 * the list message comes.
 */
#include "model/armory/armory_command.h"

#include "model/armory/armory_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/hero/hero_data_proxy.h"
#include "protocol/p39.pb.h"
#include "tables/t_armory_give_table.h"

namespace gm {
namespace {

constexpr int ROSTER_FULL = 5;

Armory::ArmoryDataProxy& board() {
    return fw::getDataProxy<Armory::ArmoryDataProxy>();
}

void onProto39000(const p39::sc_39000& claimed) {
    auto& indexes = board().armoryGiveHeroVo.hasGetIndexList;
    // The message replaces the whole list. The check comes last because it reads this list to find
    // what can still be claimed.
    indexes.edit().assign(claimed.id_list().begin(), claimed.id_list().end());
    indexes.notify();
    board().checkAmoryGiveNoticeState();
}

void onProto39001(const p39::sc_39001& answer) {
    // Handled before the general texts, since `errorTxt` has none for 5 and would show the bare
    // number.
    if (answer.ret() == ROSTER_FULL)
        return fw::getDataProxy<Character::CharacterDataProxy>().showCharacterHeroLimitTip();
    if (answer.ret() != 0) return prompts().toast(Armory::ArmoryConfig::errorTxt(answer.ret()));
    // An id with no row in the give table shows nothing.
    if (const auto* gift = board().getArmoryHeroDataByIndex(answer.id())) {
        prompts().toast(Armory::ArmoryConfig::HERO_CLAIMED +
                        fw::getDataProxy<Hero::HeroDataProxy>().getHeroNameByTemplateId(gift->hero_id));
    }
}

}  // namespace

ArmoryCommand::ArmoryCommand() : Command("ArmoryCommand") {}

// The claimed list is never asked for: the board waits for the one that the server sends when it chooses.
void ArmoryCommand::initialize() {
    addProtocolHandler(&onProto39000);
    addProtocolHandler(&onProto39001);
}

void ArmoryCommand::send39001(int giveIndex) const {
    p39::cs_39001 request;
    request.set_id(giveIndex);
    send(request);
}

}  // namespace gm
