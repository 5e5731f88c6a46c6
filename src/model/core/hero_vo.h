// One hero that the player owns.
#pragma once

#include <memory>
#include <vector>

#include "model/core/attributes.h"

namespace p17 {
class PInfo;
}
namespace tables {
struct PartnerTemplate;
}

namespace gm {

struct HeroSkill {
    int skill_id = 0;
    int skill_exp = 0;
};

struct HeroVO : FormationSlots {
    Id64 id{};
    int templateId = 0;
    /// The template's row; null on the record that stands for the player, and for a template that the table lacks.
    const tables::PartnerTemplate* abilitytpl = nullptr;
    int level = 0;
    int exp = 0;
    int quality = 0;
    int star = 0;
    int estimate = 0;
    int baseEstimate = 0;  ///< power without equipment
    std::vector<HeroSkill> skills{};
    BattleAttribute attribute{};
    std::vector<Id64> contractList{};  ///< the heroes under contract to this one
    Id64 contractOwner{};
    TrainAttribute trainAttr{};
    TrainAttribute trainResult{};  ///< not yet confirmed

    /// Also takes the hero off the default formation, until the next `setStarMapPosition`.
    void setData(const p17::PInfo& info);
    void setStarMapPosition(std::span<const FormationPlace> formation, int race = 0);

    bool isUnderContract() const { return contractOwner.low > 0; }
    /// Whether the hero works for the player's guild.
    bool isWorking() const;
};

using HeroPtr = std::shared_ptr<HeroVO>;
using HeroList = std::vector<HeroPtr>;

/// The `attack_type` of a template that attacks by physical attack; any other attacks by magic.
inline constexpr int PHYSICAL_ATTACK = 1;
/// Whether the template attacks by physical attack; no template reads as magic.
bool attacksPhysically(const tables::PartnerTemplate* kind);

}  // namespace gm
