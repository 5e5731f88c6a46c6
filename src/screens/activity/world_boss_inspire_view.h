// Inspiring before the world boss: three kinds with their costs and bonuses, and the box picked at a kind's first use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/view.h"
#include "model/activity/activity_routes.h"

namespace p22 {
class sc_22006;
}

namespace gm::Activity {

/// The kinds of inspire, and their box pictures.
namespace INSPIRETYPE {
inline constexpr int TONG = 1;
inline constexpr int YIN = 2;
inline constexpr int JIN = 3;
}  // namespace INSPIRETYPE

/// What a kind of inspire costs next, and what it adds.
struct InspirePrice {
    int costType = 1;  ///< 1 gold, otherwise crystals
    std::int64_t cost = 0;
    int bonus = 0;
};
/// Nothing for a kind that the boss's row lacks.
std::optional<InspirePrice> inspirePrice(int bossId, int kind, int madeSoFar);

class WorldBossInspireView : public fw::View {
public:
    WorldBossInspireView();
    void initialize() override;

private:
    void updateInfo();
    void inspire(int kind);
    void showBox(int kind);

    std::array<InspirePrice, 3> _prices{};
};

class WorldBossInspireAwardView : public fw::View {
public:
    explicit WorldBossInspireAwardView(const InspireAwardArgs& args);
    void initialize() override;

    bool hasPicked() const { return _picked.has_value(); }

protected:
    void finalize() override;

private:
    void pick(int box);
    void onInspireResult(const std::optional<p22::sc_22006>& answer);
    void showAwards(const p22::sc_22006& answer);

    int _kind;
    std::optional<int> _picked;
    bool _holdsGets = false;
    pf::Vec2 _firstBox{};
};

}  // namespace gm::Activity
