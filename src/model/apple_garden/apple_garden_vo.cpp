/*
 * Turns the garden's wire messages into the records that the model and the screens read.
 * Vo::update spreads one garden answer over the master, the workers, the tree and the releases,
 * while Target::from serves the lists of other players. Small converters map wire codes to enums
 * and wire ids to Id64. Properties have observers, so the order of assignments inside the update
 * methods matters.
 */
#include "model/apple_garden/apple_garden_vo.h"

#include <algorithm>

#include "model/apple_garden/apple_garden_routes.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "protocol/p24.pb.h"

namespace gm::AppleGarden {
namespace {

// A player captured 1000 seconds ago has 20600 left; after 22000 seconds the result is -400, which
// SlaveVo::leaveTime raises to 0.
std::int64_t servitudeLeft(std::int64_t capturedAt) {
    return SERVITUDE_SECONDS - (Util::getServerTime() - capturedAt);
}

PlayerType playerTypeOf(int code) {
    return static_cast<PlayerType>(code) == PlayerType::ROBOT ? PlayerType::ROBOT : PlayerType::REAL;
}

BasicInfo basicInfoOf(const p24::BasicInfo& wire) {
    // Filled by position: the order must match BasicInfo's members, and the compiler wouldn't
    // notice two swapped numbers.
    return {wire.lv(),         wire.career(),   wire.sex(),     wire.star(),         wire.name(),
            wire.guild_name(), wire.estimate(), wire.quality(), wire.guild_icon_id()};
}

std::vector<SlaveVo> slavesOf(const p24::sc_24001& answer) {
    std::vector<SlaveVo> slaves;
    for (const auto& wire : answer.slaves()) {
        slaves.push_back({basicInfoOf(wire.basic_info()), Id64::from(wire.id()), playerTypeOf(wire.type()),
                          wire.fall_timestamp(), wire.start_work_time(), static_cast<WorkFor>(wire.work_for())});
    }
    return slaves;
}

std::vector<Release> releasesOf(const p24::sc_24001& answer) {
    std::vector<Release> releases;
    for (const auto& wire : answer.free_slaves()) {
        releases.push_back({static_cast<Release::Type>(wire.type()), Id64::from(wire.slave_id()), wire.slave_name(),
                            playerTypeOf(wire.slave_type()), Id64::from(wire.rescuer_id()), wire.rescuer_name(),
                            wire.time()});
    }
    return releases;
}

}  // namespace

Target Target::from(const p24::TargetInfo& wire) {
    return {basicInfoOf(wire.basic_info()),         Id64::from(wire.id()),        playerTypeOf(wire.type()),
            static_cast<Identity>(wire.identity()), Id64::from(wire.master_id()), wire.master_name()};
}

std::int64_t SlaveVo::leaveTime() const {
    return std::max<std::int64_t>(servitudeLeft(beSlaveTime), 0);
}

std::int64_t SlaveVo::workTime() const {
    // Without the test, an idle worker's start of 0 would count the whole server time as work.
    return isFree() ? 0 : Util::getServerTime() - starWorkTime;
}

void MasterVo::update(const p24::MasterInfo& wire) {
    const p24::BasicInfo& master = wire.basic_info();
    masterId = Id64::from(wire.id());
    masterLvl = master.lv();
    masterCareer = master.career();
    masterStar = master.star();
    masterGuildName = master.guild_name();
    masterEstimate = master.estimate();
    beSlaveTime = servitudeLeft(wire.fall_timestamp());
    maiMengCd = wire.interact_cd();
    sosCd = wire.sos_cd();
    maiMengCount = wire.can_zb_times();
    masterName = master.name();
    masterSex = master.sex() == SEX::FEMALE ? SEX::FEMALE : SEX::MALE;
}

void AppleVo::setCreateAppleNum(int count) {
    _createAppleNum = std::min(count, createAppleMax());
}

void AppleVo::update(const p24::AppleInfo& wire) {
    level = wire.lv();
    upExp = wire.up_exp();
    exp = wire.exp();
    appleTime = wire.leave_time();
    appleNum = wire.apple_num();
    createAppleMax = wire.max_create();
    // The limit must be set before this, since the count is cut to it: when the limit rises from
    // 10 to 12, 12 ripe apples would otherwise be stored as 10.
    setCreateAppleNum(wire.create_num());
    announceLevel();
}

// The first record sets the level to compare with and shows nothing. A rise stays pending while
// the screen is closed: from 3, a 4 arriving unseen and then a 5 with the screen open give one
// alert, naming 5.
void AppleVo::announceLevel() {
    if (!_preLevel) _preLevel = level();
    if (_preLevel == level() || !APPLE_GARDEN_VIEW.isOpen()) return;
    _preLevel = level();
    prompts().alert(
        formatText("恭喜你！你当前的苹果园等级提升为%d级，小苹果的产量上限提升为%d！", {level(), createAppleMax()}));
}

void Vo::update(const p24::sc_24001& answer) {
    // Without a master in the answer the former one's values stay, so `identity`, not masterVo,
    // tells whether the player is a worker.
    if (answer.has_master()) masterVo.update(answer.master());
    slavesVo = slavesOf(answer);
    if (answer.has_apple_info()) appleVo.update(answer.apple_info());
    // The three fields below are set later, so observers of `identity` may still find their former
    // values.
    identity = static_cast<Identity>(answer.identity());
    catchCount = answer.can_capture_times();
    shieldTime = answer.shield_time();
    freeSlaves = releasesOf(answer);
}

}  // namespace gm::AppleGarden
