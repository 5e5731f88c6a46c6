// The options of the timeline's nodes. Times are seconds; a member ending in 44 replaces its twin in a 4*4 formation.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/actions/easing.h"
#include "scene/plugin/ghost.h"
#include "scene/role/role_base.h"

namespace gm::Script {

/// "f" is the attacker, "t" or "t1" to "t9" an attacked unit, anything else a temporary role or a lent unit.
using Key = std::string;
/// "" is the target's slot, "400,200" a screen point, "$,dx,dy" is from the centre, "t,dx,dy" from a unit, and
/// "ft,%,fraction,height" between two slots.
using Place = std::string;

using pf::Color;
using pf::Ease;
/// Afterimages: `Ghost{interval, duration}`.
using Ghost = Plugin::GhostConf;

/// One key or several; with none, every unit of the play but the lent ones.
struct Targets {
    Targets() = default;
    Targets(const char* key) : targetList{key} {}
    Targets(Key key) : targetList{std::move(key)} {}
    Targets(std::initializer_list<Key> keys) : targetList(keys) {}

    std::vector<Key> targetList;
    /// False stands for the attacker and the attacked units that are not listed.
    bool include = true;
};

/// A role's draw order: a number, or "t,1" for one above that unit's. Without either, the unit's default.
struct Depth {
    Depth() = default;
    Depth(int order) : absolute(order) {}
    Depth(const char* aboveUnit) : relative(aboveUnit) {}
    Depth(std::string aboveUnit) : relative(std::move(aboveUnit)) {}

    bool isGiven() const { return absolute || !relative.empty(); }

    std::optional<int> absolute;
    std::string relative;
};

struct MoveOptions {
    std::optional<Place> to44{};
    std::optional<Ghost> ghost{};
    std::optional<Ghost> ghost44{};
    Ease ease = Ease::Linear;
    std::optional<double> easeArg{};
    bool autoAction = true;  ///< Plays "move" on the way and "stand" on arrival.
};

struct ArcOptions {
    std::optional<Place> to44{};
    std::optional<Ghost> ghost{};
};

struct CameraOptions {
    std::optional<Place> to44{};
    double scale = 1;
};

using Axis = Role::ScaleAxis;

struct ScaleOptions {
    std::optional<double> scale44{};
    Axis axis = Axis::BOTH;  ///< Of the role's effects; the model always scales evenly.
    std::optional<Ghost> ghost{};
};

/// Values for `loop`; any positive one loops.
inline constexpr int AS_STORED = -1;
inline constexpr int ONCE = 0;

struct ActionOptions {
    double rate = 1;
    std::optional<Ghost> ghost{};
    int loop = AS_STORED;
};

struct EffectOptions {
    double scale = 1;
    std::optional<double> scale44{};
    double rate = 1;
    double x = 0;  ///< From the feet; mirrored on the right side.
    double y = 0;
    std::optional<double> x44{};
    std::optional<double> y44{};
    double rotation = 0;
    double opacity = 255;
    std::optional<double> duration{};  ///< Removes it after this long, whatever `loop` says.
    int loop = AS_STORED;
    int z = 1;  ///< Within the role, whose model is at 100.
};

/// The picture's lower left corner goes from `from` to `at` while it fades in, and on to `to` while it fades out.
struct ImageOptions {
    std::string sheet{};
    double fadeIn = 0;
    std::optional<double> fadeOut{};
    double opacityFrom = 255;
    double opacityTo = 255;
    pf::Vec2 from{};
    pf::Vec2 at{};
    pf::Vec2 to{};
    pf::Vec2 scale{1, 1};
    std::optional<pf::Vec2> scaleFrom{};
    std::optional<pf::Vec2> scaleTo{};
    int z = 1;
};

struct MaskOptions {
    double fadeIn = 0;
    double fadeOut = 1;
    int z = 1;
};

struct CaptionOptions {
    double fadeIn = 1;
    double fadeOut = 1;
    Place from = "$,0,0";
    Place to = "$,0,0";
    double size = 30;
    int color = 4;  ///< Of the font colour table; 4 is white.
    int z = 99999999;
};

struct TalkOptions {
    std::optional<double> interval{};  ///< Stays the role's setting for later bubbles.
    std::optional<double> y{};
};

/// Facings. The last two are for units that have a side.
inline constexpr int LEFT = -1;
inline constexpr int RIGHT = 1;
inline constexpr int TOWARD_ENEMY = 2;
inline constexpr int AWAY_FROM_ENEMY = 3;

struct TempRoleOptions {
    std::optional<Place> to44{};
    Key side{};       ///< It takes this unit's side; without one, the left.
    int face = LEFT;  ///< In a world story only.
    std::optional<std::string> nickname{};
    int quality = 1;
};

}  // namespace gm::Script
