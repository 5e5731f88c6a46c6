// The hero screen's contract tab for a bound hero: who holds it and by which contract; a tap on the holder shows it.
#pragma once

#include "screens/hero/hero_tab_view.h"

namespace gm::Hero {

class BeContractView : public HeroTabView {
public:
    explicit BeContractView(HeroTabArgs args);
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;

    /// Where a tap on the holder goes; none when the contract table has no row for the pair.
    std::optional<int> holderIndex() const { return _holderIndex; }

private:
    void gotoHolder() const;

    std::optional<int> _holderIndex;
};

}  // namespace gm::Hero
