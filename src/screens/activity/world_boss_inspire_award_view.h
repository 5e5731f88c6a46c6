// The box picked at a kind of inspire's first use before the world boss, and the awards it holds.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/activity/activity_routes.h"

namespace p22 {
class sc_22006;
}

namespace gm::Activity {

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
