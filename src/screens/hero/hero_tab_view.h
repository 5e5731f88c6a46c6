// A tab of the hero screen: one view for the shown member of the roster, whose layer the screen hosts in its own.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/core/route.h"
#include "model/hero/hero_data_proxy.h"

namespace gm::Common {
class CircleListView;
}

namespace gm::Hero {

inline constexpr pf::Size TAB_AREA{616, 472};

struct HeroTabArgs {
    int index = PLAYER_INDEX;  ///< in the roster as the hero screen last sorted it
};

// Each tab view is a route of its own, so that the hero screen opens a tab without including it. A tab whose view
// is not registered yet answers as every unbuilt route does, and the screen keeps the tab it shows.
inline constexpr Route<HeroTabArgs> DETAIL_VIEW{"Hero.DetailView"};
inline constexpr Route<HeroTabArgs> LEVEL_UP_VIEW{"Hero.LevelUpView"};
inline constexpr Route<HeroTabArgs> EVOLUTION_VIEW{"Hero.EvolutionView"};
inline constexpr Route<HeroTabArgs> CHARACTER_SKILL_VIEW{"Hero.CharacterSkillView"};
inline constexpr Route<HeroTabArgs> PARTNER_SKILL_VIEW{"Hero.PartnerSkillView"};
inline constexpr Route<HeroTabArgs> TRAIN_VIEW{"Hero.TrainView"};
inline constexpr Route<HeroTabArgs> CONTRACT_VIEW{"Hero.ContractView"};
inline constexpr Route<HeroTabArgs> BE_CONTRACT_VIEW{"Hero.BeContractView"};

/// The screen relies only on what is declared here. A tab loads its layout on the game layer as any view does; the
/// hero screen then moves `getLayer()` to the origin of its tab area, a panel of `TAB_AREA`, so a tab's layout is a
/// panel of that size. The screen closes the tab when it shows another tab or closes itself.
class HeroTabView : public fw::View {
public:
    HeroTabView(std::string name, HeroTabArgs arguments) : View(std::move(name)), _index(arguments.index) {}

    int rosterIndex() const { return _index; }

    /// Redraws for another member of the roster, or for the current one when no index is given. The protagonist
    /// skill tab always shows the player and takes no notice of the index.
    virtual void updateInfo(std::optional<int> index = {}) = 0;

    // What the beginner guide points at, for the tabs that have it; null otherwise.

    /// The level-up tab's potion list; the guide points at the touch area "guang" of its first item.
    virtual std::shared_ptr<Common::CircleListView> getListView() { return nullptr; }
    /// The level-up tab's upgrade button.
    virtual pf::WidgetPtr getUpgradeButton() { return nullptr; }
    /// The evolution tab's evolve button.
    virtual pf::WidgetPtr getEvolutionButton() { return nullptr; }
    /// The hero skill tab's learn button.
    virtual pf::WidgetPtr getLearnSkillBtn() { return nullptr; }
    /// The protagonist skill tab's upgrade button.
    virtual pf::WidgetPtr getUpgradeSkillBtn() { return nullptr; }
    /// The image of that skill's icon in the protagonist skill tab.
    virtual pf::WidgetPtr getSkillIcon(int /*skillTemplateId*/) { return nullptr; }
    virtual pf::WidgetPtr getTrainBtn() { return nullptr; }
    /// The training tab's save button.
    virtual pf::WidgetPtr getSaveBtn() { return nullptr; }

protected:
    /// Subclasses keep it current in `updateInfo`.
    int _index;
};

}  // namespace gm::Hero
