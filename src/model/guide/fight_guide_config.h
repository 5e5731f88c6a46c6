// What the battle guide and the skill bar agree on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gm::FightGuide {

/// These battles teach fighting by hand, and so switch automatic play off.
inline constexpr std::array GUIDED_COMBAT_IDS = {20001, 20101, 20107, 20301, 20501};
inline constexpr int FIGHT_GUIDE_COMBAT_ID_1 = GUIDED_COMBAT_IDS[0];
inline constexpr int FIGHT_GUIDE_COMBAT_ID_2 = GUIDED_COMBAT_IDS[1];
inline constexpr int FIGHT_GUIDE_COMBAT_ID_3 = GUIDED_COMBAT_IDS[2];
inline constexpr int FIGHT_GUIDE_COMBAT_ID_4 = GUIDED_COMBAT_IDS[3];
inline constexpr int FIGHT_GUIDE_COMBAT_ID_5 = GUIDED_COMBAT_IDS[4];
/// New skills are announced up to this level.
inline constexpr int CHECK_GUIDE_LVL = 65;

inline constexpr std::string_view SLIDE_VIEW_NAME = "GuideFightSlideView";
/// The guide girl's hint in the slide guide. Her box holds ten characters a line, so the words break where they
/// may: left to the box, a line would end inside 受到.
inline constexpr std::string_view FIGHT_SLIDE_GUIDE_DESC = "#B拖动#n奥义技能\n先打攻击高的怪物，\n有效减少受到的伤害！";
/// The enemy slot at which the slide guide points.
inline constexpr struct {
    int row = 2;
    int col = 3;
} FIGHT_SLIDE_GUIDE_INDEX;

/// The cache key that says that a skill function, 1 to 5, has been announced.
inline std::optional<std::string> newSkillOpenTag(int functionId) {
    if (functionId < 1 || functionId > 5) return std::nullopt;
    return "gm.FightGuideViewManager" + std::to_string(100000 + functionId);
}

}  // namespace gm::FightGuide
