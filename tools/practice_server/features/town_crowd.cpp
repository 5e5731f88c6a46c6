// A crowd that walks about the first town, for runs that measure what the town costs with many players in it: each
// walker is a role of its own, with a name, sex, career, star and fashion of its own, shown and moved to the players
// there by the messages that other players' walking sends.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/maps.h"
#include "protocol/p11.pb.h"

namespace practice {
namespace {

/// Where the walkers go: about the place where a role first stands, so that they walk in its view.
constexpr int HALF_A_BAND = 500;
constexpr double FIRST_STEP_SECONDS = 0.5;
constexpr int LEAST_STEP_MS = 600;
constexpr int MOST_STEP_MS = 2400;
constexpr int MOST_STAR = 5;
constexpr int CAREERS = 4;
constexpr int LEAST_LEVEL = 20;
constexpr int LEVELS = 41;

/// The characters that the walkers' names are made of, so that their names share as few glyphs as players' do.
constexpr std::array<std::string_view, 48> NAME_PARTS{
    "青", "石", "晚", "风", "铃", "铁", "砧", "白", "露", "孤", "舟", "客", "林", "间", "鹿", "赤",
    "焰", "行", "者", "月", "下", "弦", "北", "境", "守", "望", "云", "深", "处", "千", "山", "雪",
    "苍", "穹", "翼", "星", "河", "落", "影", "寒", "霜", "剑", "歌", "梦", "海", "烟", "雨", "楼"};

/// The fashions' looks for each sex, as the forge puts them on; 0 wears none.
constexpr std::array<int, 5> MEN_LOOKS{0, 811601, 811602, 811603, 811604};
constexpr std::array<int, 5> WOMEN_LOOKS{0, 811701, 811702, 811703, 811704};

std::string nameOf(World& world, int index) {
    std::string name;
    const int length = 2 + index % 3;
    for (int part = 0; part < length; ++part) {
        name += NAME_PARTS[static_cast<size_t>(world.random.between(0, static_cast<int>(NAME_PARTS.size()) - 1))];
    }
    // Made unique by the index, which a real name would be by its owner's choice.
    return name + std::to_string(index + 1);
}

Player& addWalker(World& world, int index, int x) {
    Player& walker = world.addPlayer();
    walker.name = nameOf(world, index);
    walker.sex = 1 + index % 2;
    walker.career = 1 + index / 2 % CAREERS;
    walker.self.star = 1 + index / 3 % MOST_STAR;
    walker.self.level = LEAST_LEVEL + index * 7 % LEVELS;
    const auto& looks = walker.sex == 1 ? MEN_LOOKS : WOMEN_LOOKS;
    walker.model = looks[static_cast<size_t>(index / 2 % looks.size())];
    walker.mapId = walker.townId = Player::FIRST_TOWN;
    walker.x = walker.townX = x;
    walker.isOnMap = true;
    return walker;
}

/// Walks to another place of the band, tells the players on the map, and does so again a while later.
void walkOn(Player& walker, int centre) {
    World& world = walker.world;
    standAt(walker, world.random.between(centre - HALF_A_BAND, centre + HALF_A_BAND));
    p11::sc_11009 step;
    walker.id.writeTo(*step.mutable_user_id());
    step.set_x(walker.x);
    tellNeighbours(walker, step);
    world.after(world.random.between(LEAST_STEP_MS, MOST_STEP_MS) / 1000.0,
                [&walker, centre] { walkOn(walker, centre); });
}

}  // namespace

void installTownCrowd(World&) {}

void bringCrowd(World& world, int count) {
    const int centre = Player::FIRST_X;
    for (int index = 0; index < count; ++index) {
        const int x = centre - HALF_A_BAND + 2 * HALF_A_BAND * index / std::max(1, count - 1);
        Player& walker = addWalker(world, index, x);
        world.after(FIRST_STEP_SECONDS, [&walker] { walkOn(walker, centre); });
    }
}

}  // namespace practice
