// The signing popup of one contract: the candidate heroes, and sign, or in replace mode replace and cancel.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm::Common {
class CircleListView;
class HeroSingleItemList;
}  // namespace gm::Common

namespace gm::Hero {

class ContractListView : public fw::View {
public:
    static constexpr double SCROLL_DELAY = 0.5;

    explicit ContractListView(HeroContractListArgs args);
    void initialize() override;

    bool isReplacing() const { return _args.boundHeroId.has_value(); }
    std::optional<Id64> selectedId() const;

private:
    void initButtons();
    void onSelect(Id64 heroId);
    void cancelContract();
    void signContract();
    void sign(Id64 heroId);

    HeroContractListArgs _args;
    std::shared_ptr<Common::HeroSingleItemList> _delegate;
    std::shared_ptr<Common::CircleListView> _list;
};

}  // namespace gm::Hero
