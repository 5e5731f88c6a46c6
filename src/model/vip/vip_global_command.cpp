/*
 * Applies each push of the VIP standing to the VIP and character proxies, then raises one event
 * without data. The event comes last, so its listeners read the new level, total and gifts from
 * the proxies.
 */
#include "model/vip/vip_global_command.h"

#include "model/core/character_data_proxy.h"
#include "model/vip/vip_data_proxy.h"
#include "model/vip/vip_events.h"
#include "protocol/p12.pb.h"

namespace gm::Vip {
namespace {

void onProto12005(const p20::sc_12005& push) {
    auto& vip = fw::getDataProxy<VipDataProxy>();
    vip.update(push.viplv(), push.acccash());
    vip.updateHasGetVipGiftList({push.gift().begin(), push.gift().end()});
    fw::getDataProxy<Character::CharacterDataProxy>().onUpdateVipLevel(push.viplv());
    sendStateEvent(VipConst::STATE_EVENT.UPDATE_VIP_INFO);
}

}  // namespace

VipGlobalCommand::VipGlobalCommand() : Command("Vip.VipGlobalCommand") {}

void VipGlobalCommand::initialize() {
    addProtocolHandler(&onProto12005);
}

}  // namespace gm::Vip
