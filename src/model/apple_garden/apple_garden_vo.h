// The records of the apple garden, where players capture each other as workers and each grows an apple tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "protocol/id64.h"

namespace p24 {
class AppleInfo;
class MasterInfo;
class TargetInfo;
class sc_24001;
}  // namespace p24

namespace gm::AppleGarden {

/// How long a captured player stays a worker.
inline constexpr int SERVITUDE_SECONDS = 21600;

enum class Identity { NOT_OPEN, FREE, MASTER, WORKER };
enum class PlayerType { REAL = 1, ROBOT = 2 };
enum class WorkFor { GOLD = 1, EXP = 2 };

/// A player's looks and strength.
struct BasicInfo {
    int lvl = 0;
    int career = 0;
    int sex = 0;
    int star = 0;
    std::string name{};
    std::string guildName{};
    int estimate = 0;
    int quality = 0;
    int uIconId = 0;  ///< the guild's badge; 0 for none
};

/// Someone to capture, or to ask for help.
struct Target : BasicInfo {
    static Target from(const p24::TargetInfo& wire);

    Id64 id{};
    PlayerType type = PlayerType::REAL;
    Identity identity = Identity::FREE;
    Id64 masterId{};  ///< of a worker
    std::string masterName{};
};

/// One of the player's workers.
struct SlaveVo : BasicInfo {
    Id64 slaveId{};
    PlayerType slaveType = PlayerType::REAL;
    std::int64_t beSlaveTime = 0;   ///< of the capture
    std::int64_t starWorkTime = 0;  ///< 0 while idle
    WorkFor workType = WorkFor::GOLD;

    /// Seconds until the release.
    std::int64_t leaveTime() const;
    /// Whether the worker is idle.
    bool isFree() const { return starWorkTime == 0; }
    /// Seconds worked.
    std::int64_t workTime() const;
};

/// How a former worker got away.
struct Release {
    enum class Type { SNATCHED = 1, REVOLTED, RESCUED, TIME_UP, SHIELDED };

    Type type = Type::TIME_UP;
    Id64 slaveId{};
    std::string slaveName{};
    PlayerType slaveType = PlayerType::REAL;
    Id64 rescuerId{};  ///< who snatched or rescued the worker
    std::string rescuerName{};
    std::int64_t time = 0;
};

/// The player's master, while the player is a worker. Its times are the seconds left when the record arrived.
struct MasterVo {
    Id64 masterId;
    fw::Property<std::int64_t> beSlaveTime;
    fw::Property<int> maiMengCd;  ///< until the next act of cuteness
    fw::Property<int> sosCd;
    fw::Property<int> maiMengCount;  ///< acts left today
    int masterLvl = 0;
    int masterCareer = 0;
    int masterStar = 0;
    std::string masterGuildName;
    int masterEstimate = 0;
    fw::Property<std::string> masterName;
    fw::Property<int> masterSex;

    void update(const p24::MasterInfo& wire);
};

/// The player's tree and the garden's level.
class AppleVo {
public:
    fw::Property<int> level{1};
    int upExp = 1;  ///< needed for the next level
    fw::Property<int> exp;
    fw::Property<int> appleTime;  ///< seconds until the next apple; 0 when the tree is full
    fw::Property<int> appleNum;   ///< owned
    fw::Property<int> createAppleMax;

    /// The apples on the tree: never more than `createAppleMax`.
    const fw::Property<int>& createAppleNum() const { return _createAppleNum; }
    void setCreateAppleNum(int count);

    /// Also congratulates on a new level, once the garden's screen is open.
    void update(const p24::AppleInfo& wire);

private:
    void announceLevel();

    fw::Property<int> _createAppleNum;
    std::optional<int> _preLevel;
};

struct Vo {
    fw::Property<Identity> identity;
    fw::Property<int> catchCount;  ///< captures left today
    fw::Property<int> shieldTime;  ///< seconds of protection left
    MasterVo masterVo;
    AppleVo appleVo;
    fw::Property<std::vector<SlaveVo>> slavesVo;
    fw::Property<std::vector<Target>> recommendList;
    fw::Property<std::vector<Target>> sosList;  ///< the strongest first
    fw::Property<std::vector<Release>> freeSlaves;

    /// Observers of `identity` find the master, the workers and the tree already fresh.
    void update(const p24::sc_24001& answer);
};

}  // namespace gm::AppleGarden
