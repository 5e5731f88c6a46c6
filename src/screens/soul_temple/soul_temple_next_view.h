// Distributing stars over the four attribute bonuses: in the next-floor mode the stars earned on this floor, as the
// condition for climbing; in the adjust mode all the stars allotted so far, from scratch.
#pragma once

#include <array>

#include "framework/view.h"
#include "model/soul_temple/soul_temple_records.h"
#include "model/soul_temple/soul_temple_routes.h"

namespace gm::Util {
class UINumSelect;
}

namespace gm {

class SoulTempleNextView : public fw::View {
public:
    explicit SoulTempleNextView(SoulTempleNextArgs args = {});
    void initialize() override;

    int total() const { return _total; }
    int remaining() const;
    SoulTempleBuffVo::ByType counts() const;
    Util::UINumSelect& selector(int type) const { return *_selectors.at(type - 1); }

private:
    void addSelector(int type);
    void onCount(int type, int count);
    void showRemaining();
    void onAction();

    SoulTempleNextArgs _args;
    int _total = 0;
    std::array<std::shared_ptr<Util::UINumSelect>, 4> _selectors{};
};

}  // namespace gm
