/*
 * Keeps the player's record in step with the server. Each push or answer is written into the
 * record that the character proxy owns, and most are then announced with a state event, so that
 * screens read the new values from the record. Rises in many resources are also shown as gains,
 * which is why the old value must still be in place when a new total arrives. Requests leave
 * through the send methods or through the events bound in initialize.
 */
#include "model/core/character_command.h"

#include <algorithm>

#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_events.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "protocol/p10.pb.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p36.pb.h"
#include "tables/t_exp_template_table.h"

namespace gm::Character {
namespace {

void showRise(int templateId, std::int64_t old, std::int64_t total) {
    // A negative old total, a fall and an unchanged total all show nothing.
    if (old >= 0 && total > old) featureLinks().showGain(templateId, total - old);
}

/// Shows a rise as a gain of the resource's item, and stores the new total.
template <class Field, class Total>
void storeTotal(int resource, Field& field, Total total, bool wasKnown = true) {
    // Must come before the assignment, since the gain is measured against the value still in the
    // field.
    if (wasKnown) showRise(resource, field, total);
    field = total;
}

template <class SystemIds>
void openSystems(const SystemIds& systemIds) {
    auto& systems = fw::getDataProxy<System::SystemDataProxy>();
    for (const int systemId : systemIds) systems.updateSystemWithId(systemId, true);
    // Announced once, after the whole list is applied, so that listeners find every system of the
    // list already updated.
    systems.notifySystemOpen();
}

}  // namespace

// The player record is taken from the proxy, and members are initialised in the order they are
// declared, so the proxy must be declared first.
CharacterCommand::CharacterCommand()
    : Command("Character.CharacterCommand"),
      _proxy(fw::getDataProxy<CharacterDataProxy>()),
      _player(_proxy.getUserCharacterVO()) {}

void CharacterCommand::initialize() {
    addProtocolHandler(&CharacterCommand::onProto10008);
    addProtocolHandler(&CharacterCommand::handle10017);
    addProtocolHandler(&CharacterCommand::onProto12001);
    addProtocolHandler(&CharacterCommand::onProto12002);
    addProtocolHandler(&CharacterCommand::onProto12003);
    addProtocolHandler(&CharacterCommand::onProto12004);
    addProtocolHandler(&CharacterCommand::onProto12102);
    addProtocolHandler(&CharacterCommand::onProto14041);
    addProtocolHandler(&CharacterCommand::onProto17013);
    addProtocolHandler(&CharacterCommand::onProto17023);
    addProtocolHandler(&CharacterCommand::onProto17026);
    addProtocolHandler(&CharacterCommand::onProto17027);
    addProtocolHandler(&CharacterCommand::onProto17030);
    addProtocolHandler(&CharacterCommand::onProto17031);
    addProtocolHandler(&CharacterCommand::onProto17032);
    addProtocolHandler(&CharacterCommand::onProto36204);
    addProtocolHandler(&CharacterCommand::onProto36410);

    // These events let other code cause a request without holding this command.
    addEventHandler(CHARACTER_EVENT.ADD_HERO_NUM_LIMIT, &CharacterCommand::sendProtocolId17030);
    addEventHandler(CHARACTER_EVENT.HEROS_GROUP_DISMISS, &CharacterCommand::sendProtocolId17031);
    addEventHandler(GLOBAL_EVENT.CHARACTER_REQUEST_FRAGMENT, &CharacterCommand::sendProtocolId17023);
    addEventHandler(GLOBAL_EVENT.WORLD_EXP_INFO, &CharacterCommand::reqWorldExpInfo);
}

void CharacterCommand::send36204() {
    send(p36::cs_36204());
}

void CharacterCommand::sendProtocolId17030() {
    send(p17::cs_17030());
}

void CharacterCommand::sendProtocolId17023() {
    send(p17::cs_17023());
}

void CharacterCommand::reqWorldExpInfo() {
    send(p10::cs_10017());
}

// An empty list is still sent, as a request without ids.
void CharacterCommand::sendProtocolId17031(const std::vector<Id64>& heroIds) {
    p17::cs_17031 request;
    for (const Id64 heroId : heroIds) heroId.writeTo(*request.add_ids());
    send(request);
}

void CharacterCommand::onProto10008(const p10::sc_10008& push) {
    // Entries are applied in the order they were sent. A level has to come before the experience
    // total that counts from it, because applyExperience measures against the level in the record.
    // The screens are told once, after the last entry.
    for (const auto& entry : push.info()) applyResource(entry.type(), Id64::from(entry.value()));
    announceInfo();
}

void CharacterCommand::applyResource(int type, Id64 value) {
    using namespace RESOURCE;
    const std::int64_t whole = Util::int64ToInt(value);
    // GOLD, EXP and TRADE_GOLD use the whole value; the other types take the low half alone.
    const int low = fw::toInt(value.low);
    // A type without a case is ignored.
    switch (type) {
        case GOLD: return storeTotal(type, _player.gold, whole);
        case RECHARGED_CRYSTAL: return storeTotal(type, _player.rechargingDiamond, low);
        case BOUND_CRYSTAL: return storeTotal(type, _player.boundDiamond, low);
        case EXP: return applyExperience(whole);
        case LEVEL: return applyLevel(low);
        // Before sign-in the total is stored without a gain, so that a starting balance does not
        // look like something won.
        case HONOR: return storeTotal(type, _player.honor, low, _player.isSignedIn());
        case SKILL_POINT: return storeTotal(type, _player.skillpoint, low, _player.isSignedIn());
        case GUILD_DONATE: return storeTotal(type, _player.guildDonate, low, _player.isSignedIn());
        case BURNING_COIN:
            // The first total is compared with itself and so shows nothing; later ones are
            // compared with the stored amount.
            showRise(type, _player.burningCoin.value_or(low), low);
            _player.burningCoin = low;
            return;
        case SOUL: return _player.setSoul(low);
        case BURN_MONEY_1:
        case BURN_MONEY_2:
        case BURN_MONEY_3:
        // The offset from BURN_MONEY_1 is the index, so the four constants must stay consecutive.
        case BURN_MONEY_4: _player.burnMoneyList[type - BURN_MONEY_1] = low; return;
        case ADVANCE_FRAGMENT: return _player.setAdvanceFrag(low);
        case FRIENDSHIP: _player.friendShipPoint = low; return;
        case LUCK: return applyLuck(low);
        case TRADE_GOLD: _player.tradeGold = whole; return;
        case QUALITY: _player.quality = low; return;
        case STAR_LEVEL: _player.starLevel = low; return sendStateEvent(GLOBAL_EVENT.STAR_UP);
        case CAREER: _player.career = low; return;
        case HERO_LIMIT: _player.heroLimit = low; return;
        case GM_LEVEL: _player.gmLevel = low; return;
        case ENLARGE_TIMES: _player.enlargeTimes = low; return;
    }
}

// The total counts from the level last reached. Across a level-up its plain rise would float a fall as nothing, or a
// smaller figure than was won, so the gain adds the costs of the levels passed since the last total.
void CharacterCommand::applyExperience(std::int64_t total) {
    const int reached = std::clamp(_player.level(), 0, MAX_LEVEL);
    std::int64_t gain = total - _player.exp();
    // From level 10 with 80 to level 11 with 30, where level 11 costs 100, the gain is 30 - 80 +
    // 100 = 50. Without an earlier level the loop does not run, and the gain is the plain
    // difference.
    for (int level = std::clamp(_experienceLevel.value_or(reached), 0, MAX_LEVEL) + 1; level <= reached; ++level) {
        const auto* row = tables::find(&tables::ExpTemplate::level, level);
        if (row) gain += row->exp;
    }
    if (_player.exp() >= 0 && gain > 0) featureLinks().showGain(RESOURCE::EXP, gain);
    _player.exp = total;
    // Moves together with the total, or the next gain would add the same levels again.
    _experienceLevel = _player.level();
    handleLvlLimit();
}

// The steps run only for levels up to the cap: a level sent beyond it must not run millions of them.
void CharacterCommand::applyLevel(int level) {
    const int old = std::clamp(_player.level(), 0, MAX_LEVEL);
    // Before the first total, the experience held is the record's at sign-in: it counts from the level it came with.
    if (!_experienceLevel) _experienceLevel = _player.level();
    // Sent while the record still holds the old level, and also when the level does not change.
    sendGlobalEvent(GLOBAL_EVENT.GET_LEVEL_OPEN_GRIDS);
    _player.level = level;
    // From 10 to 12 this notifies 11 and then 12, with the record already at 12. A repeated or
    // lower level notifies nothing.
    for (int reached = old + 1; reached <= std::min(level, MAX_LEVEL); ++reached) _proxy.levelReached.notify(reached);
}

void CharacterCommand::applyLuck(int luck) {
    // Widened before subtracting, so that the difference cannot overflow an int.
    const std::int64_t gain = std::int64_t{luck} - _player.luckPoint;
    if (gain > 0) prompts().toast("您获得了" + std::to_string(gain) + "幸运值");
    _player.luckPoint = luck;
}

void CharacterCommand::handleLvlLimit() {
    // Reads the stored level and total, so it must run after both are written. One level below the
    // cap it already applies, once the total covers the cost of the last level.
    if (_player.level() >= MAX_LEVEL - 1 && _player.exp() >= tables::get(&tables::ExpTemplate::level, MAX_LEVEL).exp)
        prompts().toast("对不起，您已经达到等级上限，无法获得经验！");
}

void CharacterCommand::announceInfo() {
    sendStateEvent(GLOBAL_EVENT.CHARACTER_UPDATE_INFO);
    sendStateEvent(CHARACTER_EVENT.HERO_NOTE, _proxy.hasHeroNote());
}

void CharacterCommand::handle10017(const p10::sc_10017& answer) {
    _player.worldLv = answer.world_lv();
    _player.worldExpScale = answer.add_exp_scale();
}

void CharacterCommand::onProto12001(const p20::sc_12001& push) {
    // Sets level and total outright, with no gain shown and no levelReached. The experience level
    // is set with them, so that the next gain counts from here.
    _player.level = push.lev();
    _player.exp = Util::int64ToInt(push.exp());
    _experienceLevel = push.lev();
    announceInfo();
}

void CharacterCommand::onProto12002(const p20::sc_12002& push) {
    _player.setAttributeData(push.attri());
    _player.setEstimate(fw::toInt(push.estimate()));
    _player.baseEstimate = push.base_estimate();
    sendStateEvent(GLOBAL_EVENT.CHARACTER_UPDATE_BATTLE_ATTRIBUTE_INFO);
}

void CharacterCommand::onProto12003(const p20::sc_12003& push) {
    // Opens the systems without the opening view, which onProto12004 adds for its list.
    openSystems(push.opened_list());
}

void CharacterCommand::onProto12004(const p20::sc_12004& push) {
    const std::vector<int> systemIds(push.open_list().begin(), push.open_list().end());
    // The systems are opened first, so the view appears when they are already marked as open.
    openSystems(systemIds);
    fw::getDataProxy<System::SystemDataProxy>().showSystemOpenView(systemIds);
}

void CharacterCommand::onProto12102(const p20::sc_12102& push) {
    _player.trainAttr = TrainAttribute::from(push.train_attr());
    // An earlier training result must not outlive the attributes it belonged to.
    _player.trainResult = {};
    sendStateEvent(GLOBAL_EVENT.CHARACTER_UPDATE_BATTLE_ATTRIBUTE_INFO);
}

void CharacterCommand::onProto14041(const p14::sc_14041& answer) {
    // Passed on for every item, before the record changes, so a listener should take the remaining
    // number from the answer.
    sendStateEvent(CHARACTER_EVENT.COMMAND_BUY_RESULT, answer);
    // Despite its name the field holds the number of purchases that remain, and only the bound
    // gold pack changes it here.
    if (answer.mall_item_id() == GOLD_PACK::BOUND) _player.goldBagBuyTimes = answer.remaining_num();
}

void CharacterCommand::onProto17013(const p17::sc_17013& push) {
    for (const int skillId : push.skill_list()) _proxy.checkNewSkill(skillId);
}

void CharacterCommand::onProto17023(const p17::sc_17023& answer) {
    // The answer replaces the whole list; without clearing, fragments it no longer names would
    // stay.
    _player.heroFragList.clear();
    for (const auto& entry : answer.com_frag_info()) _player.heroFragList[entry.template_id()] = entry.amount();
    sendStateEvent(GLOBAL_EVENT.CHARACTER_UPDATE_FRAGMENT);
}

void CharacterCommand::onProto17026(const p17::sc_17026& push) {
    _player.contractList = idsFrom(push.contract_list());
    sendStateEvent(GLOBAL_EVENT.CHARACTER_UPDATE_INFO);
}

void CharacterCommand::onProto17027(const p17::sc_17027& push) {
    // Changes one entry and shows its rise: from 3 to 5 is a gain of 2.
    storeTotal(push.item_id(), _player.heroFragList[push.item_id()], push.item_amount());
    sendStateEvent(GLOBAL_EVENT.CHARACTER_UPDATE_FRAGMENT);
}

void CharacterCommand::onProto17030(const p17::sc_17030& answer) {
    // The order gives the server's codes, 0 to 2, so it must not change. Other codes do nothing.
    enum Result { EXPANDED, BEYOND_LIMIT, NO_CRYSTALS };
    switch (answer.ret()) {
        // Added as a double, so that the sum itself cannot overflow an int.
        case EXPANDED: _player.enlargeTimes = fw::toInt(_player.enlargeTimes + 1.0); return prompts().toast("扩充成功");
        case BEYOND_LIMIT: return prompts().toast("超出英雄上限");
        case NO_CRYSTALS: return prompts().toast("水晶不足");
    }
}

void CharacterCommand::onProto17031(const p17::sc_17031& answer) {
    sendStateEvent(CHARACTER_EVENT.HEROS_GROUP_DISMISS_RESPOND, answer);
}

void CharacterCommand::onProto17032(const p17::sc_17032& push) {
    constexpr int HERO_LIMIT_REACHED = 1;
    if (push.ret() == HERO_LIMIT_REACHED) _proxy.showCharacterHeroLimitTip();
}

void CharacterCommand::onProto36204(const p36::sc_36204& answer) {
    _player.dun_frinendship = answer.dun_frinendship();
    _player.hr_friendship = answer.hr_friendship();
}

void CharacterCommand::onProto36410(const p36::sc_36410& answer) {
    _player.goldBagBuyTimes = answer.remaining_num();
}

}  // namespace gm::Character
