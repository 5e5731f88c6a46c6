// The record of a player: the signed-in one (`Util::getCharacterVO()`), or another seen on the town map.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "model/core/hero_vo.h"

namespace p10 {
class sc_10007;
}
namespace p11 {
class MapUser;
}

namespace gm {

/// The entry of the server list that the player signed in to.
struct SelectedServer {
    std::string id{};
    std::string name{};
    std::string host{};
    int port = 0;
    int state = 0;
};

class CharacterVO : public FormationSlots {
public:
    CharacterVO();

    /// Fills the record from the sign-in answer. Shows no gain and no power change.
    void setSignInData(const p10::sc_10007& answer);
    bool isSignedIn() const { return _signedIn; }

    // Identity.
    Id64 id;
    std::string name;
    int sex = 0;
    int career = 0;
    int quality = 0;
    int starLevel = 0;
    int gmLevel = 0;
    int vipLv = 0;
    bool isOldPlayer = false;
    std::string serverId = "1002";
    std::string serverName;
    std::string UID;  ///< of the channel account
    std::optional<SelectedServer> selectedServer;

    bool isMe(Id64 other) const { return other == id; }
    /// The model for this career, sex and star level.
    std::optional<std::string> getCharacterArmatureName() const;

    // Level.
    fw::Property<int> level{1};
    fw::Property<std::int64_t> exp;  ///< toward the next level
    fw::Property<int> worldLv;
    fw::Property<int> worldExpScale;  ///< percent

    // Currencies and counters.
    fw::Property<std::int64_t> gold;  ///< bound
    fw::Property<std::int64_t> tradeGold;
    fw::Property<int> rechargingDiamond;
    fw::Property<int> boundDiamond;
    fw::Property<int> vitality{99999};
    int honor = 0;
    int skillpoint = 0;
    int guildDonate = 0;
    std::optional<int> burningCoin;      ///< unknown until the server first pushes it
    std::array<int, 4> burnMoneyList{};  ///< currency 1 first
    int friendShipPoint = 0;
    int luckPoint = 0;
    int dun_frinendship = 0;  ///< kindness points of today, from the underground city
    int hr_friendship = 0;    ///< and from the dark abyss
    int goldBagBuyTimes = 0;  ///< purchases of the bound-gold pack left
    int buyVitalityNumber = 0;
    int buyedVitalityNumber = 0;
    int rechargeDimaondUpperLimit = 9999999;
    bool isWarnBuyCrystal = false;

    /// A burning-crusade currency by its index from 1; 0 for any other index.
    int burnMoney(int index) const;
    int vitalityUpperLimit() const { return _vitalityUpperLimit; }
    /// Announced as a change of `vitality`.
    void setVitalityUpperLimit(int limit);
    /// The setters of soul power and advance fragments show a rise as a gain.
    int soul() const { return _soul.value_or(0); }
    void setSoul(int soul);
    int advanceFrag() const { return _advanceFrag.value_or(0); }
    void setAdvanceFrag(int fragments);

    // Power, attributes and skills.
    fw::Property<int> estimate;  ///< write it with `setEstimate`
    fw::Property<int> teamEstimate;
    int baseEstimate = 0;  ///< without equipment
    BattleAttribute attribute;
    TrainAttribute trainAttr;
    TrainAttribute trainResult;     ///< not yet confirmed
    std::vector<int> skills;        ///< ids of the learned skills
    std::vector<int> skillbar;      ///< a skill id for each slot; 0 is an empty one
    std::vector<int> newSkillList;  ///< opened, and not yet seen in the skill panel

    /// A change after the first value also shows the power tip and brings `teamEstimate` up to date.
    void setEstimate(int value);

    template <class Wire>
    void setAttributeData(const Wire& wire) {
        attribute = BattleAttribute::from(wire);
    }

    /// From any message with `skill_list` and `skill_bar`, and its `skillpoint` if it has one.
    template <class Message>
    void setSkillsData(const Message& message) {
        skills.clear();
        skillbar.clear();
        for (const auto& skill : message.skill_list()) skills.push_back(skill.skill_id());
        for (const auto& slot : message.skill_bar()) skillbar.push_back(slot.skill_id());
        if constexpr (requires { message.skillpoint(); }) skillpoint = message.skillpoint();
    }

    // Heroes.
    int heroLimit = 0;
    int enlargeTimes = 0;
    std::map<int, int> heroFragList;  ///< count by fragment template
    std::vector<Id64> contractList;

    struct HerosByStarOn {
        HeroList off;
        HeroList on;
    };

    /// The first entry is an empty record that stands for the player; the heroes follow.
    HeroList& getHerosList() { return _heros; }
    const HeroList& getHerosList() const { return _heros; }
    /// The heroes alone. Valid until the list changes.
    std::span<const HeroPtr> heroes() const { return std::span(_heros).subspan(_heros.empty() ? 0 : 1); }
    /// The heroes off and on the default formation.
    HerosByStarOn getHerosByStarOn() const;
    /// The heroes that may still be placed on the default formation.
    HeroList getUpFightHeros() const;
    /// How many heroes the formation holds at this level.
    std::optional<int> getStarMapLimit() const;
    void setStarMapPosition(std::span<const FormationPlace> formation, int race = 0);

    int fragmentCount(int templateId) const;
    bool fragCanCompound() const;
    /// Whether hero lists hide the heroes under contract; remembered per player.
    bool contractHeroNoShow() const;
    void setContractHeroNoShow(bool hide);

    // On the town map.
    double speed = 0;
    double currentPosX = 0;
    double currentPosY = 0;
    std::optional<double> moveToPosX;
    std::optional<double> moveToPosY;
    int modelId = 0;  ///< replaces the career's model when above 0
    int status = 0;   ///< bits of ROLE_STATUS
    int guildId = 0;
    std::int64_t nextMoveTime = 0;
    std::int64_t nextSynTime = 0;

    void setOtherPlayerData(const p11::MapUser& user);
    void setNextMoveTime();
    void setNextSynTime();

private:
    HeroList _heros;
    int _vitalityUpperLimit = 80;
    std::optional<int> _soul;
    std::optional<int> _advanceFrag;
    mutable std::optional<bool> _contractHeroNoShow;
    bool _hasEstimate = false;
    bool _signedIn = false;
};

}  // namespace gm
