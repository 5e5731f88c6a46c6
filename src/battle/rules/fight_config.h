// The fixed values of the battle: sides, formation slots, and the codes shared with the data tables and the server.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/core/battle_kinds.h"

namespace gm::Fight::Config {

// Sides. The two real ones are also the sign of a side's x offsets; the other two only select unit lists.
inline constexpr int SIDE_LEFT = -1;
inline constexpr int SIDE_RIGHT = 1;
inline constexpr int SIDE_ALL = 2;    // every unit, in the order of creation
inline constexpr int SIDE_ORDER = 3;  // every unit, in acting order

// The `type` of a battle unit record.
inline constexpr int UNIT_TYPE_PLAYER = 1;
inline constexpr int UNIT_TYPE_FRIEND = 2;
inline constexpr int UNIT_TYPE_MONSTER = 3;
inline constexpr int UNIT_TYPE_TEMP = 4;
inline constexpr int UNIT_TYPE_DEMO = 5;

// The largest grid. Rows count from the top and columns from the front, both from 1.
inline constexpr int UNIT_ROW_COUNT = 4;
inline constexpr int UNIT_COL_COUNT = 4;

/// The formation: "3*3" in battles that the client computes, "4*4" in those that the server controls.
enum class Style { STYLE_3_3, STYLE_4_4 };
using enum Style;

constexpr std::string_view styleName(Style style) {
    return style == STYLE_3_3 ? "3*3" : "4*4";
}

/// A value for each formation style.
template <class T>
struct ByStyle {
    T style33;
    T style44;

    constexpr const T& operator[](Style style) const { return style == STYLE_3_3 ? style33 : style44; }
};

/// Points from the centre of the screen.
struct SlotOffset {
    int x;
    int y;

    constexpr bool operator==(const SlotOffset&) const = default;
};

using SlotGrid = std::array<std::array<SlotOffset, UNIT_COL_COUNT>, UNIT_ROW_COUNT>;

/// The left side's slots by row and column. The right side mirrors them: read both through unitPose(). For "4*4" the
/// rules list the right side only up to row 3's first column; its other slots mirror the left as well, since a unit
/// with no slot would stand at the screen's corner.
inline constexpr ByStyle<SlotGrid> UNIT_POSE{{{{{{-126, 24}, {-236, 24}, {-346, 24}, {-346, 24}}},
                                               {{{-176, -58}, {-286, -58}, {-396, -58}, {-396, -58}}},
                                               {{{-226, -140}, {-336, -140}, {-446, -140}, {-446, -140}}},
                                               {{{-156, -140}, {-266, -140}, {-376, -140}, {-486, -140}}}}},
                                             {{{{{-81, 70}, {-191, 70}, {-301, 70}, {-411, 70}}},
                                               {{{-106, 0}, {-216, 0}, {-326, 0}, {-436, 0}}},
                                               {{{-131, -70}, {-241, -70}, {-351, -70}, {-461, -70}}},
                                               {{{-156, -140}, {-266, -140}, {-376, -140}, {-486, -140}}}}}};

/// Where a slot lies; nothing for a side, row or column outside the grid.
constexpr std::optional<SlotOffset> unitPose(Style style, int side, int row, int col) {
    const bool inGrid = row >= 1 && row <= UNIT_ROW_COUNT && col >= 1 && col <= UNIT_COL_COUNT;
    if (!inGrid || (side != SIDE_LEFT && side != SIDE_RIGHT)) {
        return std::nullopt;
    }
    const SlotOffset left = UNIT_POSE[style][static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    return SlotOffset{side == SIDE_LEFT ? left.x : -left.x, left.y};
}

enum class ControlType {
    CONTROL_TYPE_MINUAL,     // the client computes the battle
    CONTROL_TYPE_AUTO_PLAY,  // the client replays the round log of the set-up
};
using enum ControlType;

// The `interlude_type` column of t_combat_table; with any other value no unit walks in.
inline constexpr int INTERLUDE_TYPE_ONE_MOVE = 1;
inline constexpr int INTERLUDE_TYPE_TWO_MOVE = 2;
/// Points walked for a wave: the screen and two such steps fit the 2048-point battle backgrounds.
inline constexpr int INTERLUDE_OFFSET = 450;

/// The entries of the `panel_behavior` column of t_combat_table.
namespace PanelBehavior {
inline constexpr std::string_view ROUND_STAR = "ROUND_STARS";
inline constexpr std::string_view WAVES_ROUND_STAR = "WAVES_ROUND_STARS";
inline constexpr std::string_view WAVES_ROUND = "WAVES_ROUND";
inline constexpr std::string_view WAVES = "WAVES";
}  // namespace PanelBehavior

// Layout files, without folder and ".json".
inline constexpr std::string_view PANEL_INFO_BAR = "battle_info_bar";
inline constexpr std::string_view PANEL_SKILL_BAR = "battle_skill_bar";
inline constexpr std::string_view WIDGET_FORM = "battle_form";

namespace LAYER_NAME {
inline constexpr std::string_view UI_LAYER = "fight_ui_layer";
inline constexpr std::string_view TOP_LAYER = "fight_top_layer";
}  // namespace LAYER_NAME

/// A unit is drawn at this order minus its y, which stays below the masks that scripts put at 1000.
inline constexpr int UNIT_ZORDER_BASE = 900;

// Added to a model's scale, so that the far rows look smaller. A fighter's name and bars hang below his feet, over the
// row below; in "3*3" the figures are small enough that the top row's bars clear the heads of the bottom row.
inline constexpr double SCALE_ROW_3_3_1 = -0.37;
inline constexpr double SCALE_ROW_3_3_2 = -0.32;
inline constexpr double SCALE_ROW_3_3_3 = -0.27;
inline constexpr double SCALE_ROW_4_4_1 = -0.3;
inline constexpr double SCALE_ROW_4_4_2 = -0.26;
inline constexpr double SCALE_ROW_4_4_3 = -0.22;
inline constexpr double SCALE_ROW_4_4_4 = -0.18;
/// Where the top panels end, in points below the screen's top: the boss's bar, under the round and the wave panel.
inline constexpr int TOP_PANELS_DEPTH = 120;
/// Where they end while no boss's bar shows: the round and the wave panel, and the stars under the round.
inline constexpr int ROUND_PANELS_DEPTH = 100;

struct SlotSize {
    int width;
    int height;
};

/// The skill bar's note "自动战斗中···" over the middle of the field: its centre, from the screen's, and half its size.
inline constexpr SlotOffset AUTO_NOTE_CENTRE{0, 186};
inline constexpr SlotSize AUTO_NOTE_HALF{110, 20};

/// The scale of the marks for aiming by hand.
inline constexpr ByStyle<double> UI_SCALE{1, 0.8};
/// The touch rectangle centred on a right-side slot.
inline constexpr ByStyle<SlotSize> POS_SIZE{{110, 82}, {110, 70}};

// Seconds.
inline constexpr int HANDLE_EXPR_TIME = 15;  // after this a unit's play handle no longer counts as playing
inline constexpr int CHOICE_SKILL_CD_MANUAL = 10;
inline constexpr int CHOICE_SKILL_CD_AUTO = 2;
inline constexpr int PLAY_SKILL_CD_TIME = 8;
inline constexpr int SKILL_SYNC_TIME = 2;

/// The `star_type` under which stars are lost by own dead units; under any other they are lost by rounds.
inline constexpr int STAR_TYPE_DEAD = 2;

// Selects a skill's script: "_a", "_b" or no suffix.
inline constexpr int SEX_MAN = 1;
inline constexpr int SEX_WOMAN = 2;
inline constexpr int SEX_UNION = 3;

/// Physical attack; every other attack type is magical.
inline constexpr int ATK_TYPE_ATT = 1;

// The `action` of a battle log detail.
inline constexpr int LOG_ACTION_USESKILL = 1;
inline constexpr int LOG_ACTION_BEATTACK = 2;
inline constexpr int LOG_ACTION_FIGHT_BUFF = 3;
inline constexpr int LOG_ACTION_BE_ATTACK_BUFF = 4;
inline constexpr int LOG_ACTION_ENTER_SCENE_BUFF = 5;
inline constexpr int LOG_ACTION_ESCAPE = 6;

// The `buff_type` column of t_buff_template_table.
inline constexpr std::string_view BUFF_TYPE_ATTR = "attr";
inline constexpr std::string_view BUFF_TYPE_SHIELD = "shield";
inline constexpr std::string_view BUFF_TYPE_DIZZ = "dizz";
inline constexpr std::string_view BUFF_TYPE_MULTIPLE = "multiple";
inline constexpr std::string_view BUFF_TYPE_SUCK_BLOOD = "suck_blood";
inline constexpr std::string_view BUFF_TYPE_SACRIFICE = "sacrifice";
inline constexpr std::string_view BUFF_TYPE_OPPHURT = "opp_hurt";
inline constexpr std::string_view BUFF_TYPE_CRIT = "crit";
inline constexpr std::string_view BUFF_TYPE_DIE = "die";
inline constexpr std::string_view BUFF_TYPE_SHIELD_GOD = "shield_god";
inline constexpr std::string_view BUFF_TYPE_DISPERSE = "disperse";
inline constexpr std::string_view BUFF_TYPE_CLEAN = "clean";
inline constexpr std::string_view BUFF_TYPE_NOTHING = "nothing";
inline constexpr std::string_view BUFF_TYPE_LINK = "link";
inline constexpr std::string_view BUFF_TYPE_SUMMON = "summon";
inline constexpr std::string_view BUFF_TYPE_RACE_DAMAGE = "race_damage";
inline constexpr std::string_view BUFF_TYPE_UNBEATABLE = "unbeatable";
inline constexpr std::string_view BUFF_TYPE_RESTRAINT = "restraint";
inline constexpr std::string_view BUFF_TYPE_TRANSFORM = "transform";
inline constexpr std::string_view BUFF_TYPE_SILENCE = "slience";  // so spelt in the data
inline constexpr std::string_view BUFF_TYPE_DIZZ_LMM = "dizz_lmm";
inline constexpr std::string_view BUFF_TYPE_RELIVE = "relive";
inline constexpr std::string_view BUFF_TYPE_DEATH_ANGRY = "death_angry";
inline constexpr std::string_view BUFF_TYPE_COLLECT_SOUL = "collect_soul";
inline constexpr std::string_view BUFF_TYPE_ANGRY = "angry";

// Its `trigger_type` column.
inline constexpr std::string_view BUFF_TRIGGER_TYPE_FIGHT_RATE = "begin_fight_rate";
inline constexpr std::string_view BUFF_TRIGGER_TYPE_ENTER_SCENE = "enter_scene";
inline constexpr std::string_view BUFF_TRIGGER_TYPE_BEATK_RATE = "be_attack_rate";
inline constexpr std::string_view BUFF_TRIGGER_TYPE_FIGHT_ATK_CNT = "begin_fight_count";
inline constexpr std::string_view BUFF_TRIGGER_TYPE_FIGHT_HP = "begin_fight_hp";
inline constexpr std::string_view BUFF_TRIGGER_TYPE_ON_DIE = "on_die";
/// The rule under which death buffs are tested: it has to admit the rows that fire on death.
inline constexpr std::string_view BUFF_TRIGGER_TYPE_UNIT_DIE = BUFF_TRIGGER_TYPE_ON_DIE;
inline constexpr std::string_view BUFF_TRIGGER_TYPE_CHANGE_ROUND = "change_round";

// Its `target` column.
inline constexpr std::string_view BUFF_TARGET_FIGHTER = "fighter";
inline constexpr std::string_view BUFF_TARGET_BE_ATTACKER = "be_attacker";
inline constexpr std::string_view BUFF_TARGET_ALL = "all";

}  // namespace gm::Fight::Config
