// A tab of the hero screen: one view for the shown member of the roster, whose layer the screen hosts in its own.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"

namespace gm::Common {
class CircleListView;
}

namespace gm::Hero {

/// The screen relies only on what is declared here. A tab loads its layout on the game layer as any view does; the
/// hero screen then moves `getLayer()` to the origin of its tab area, a panel of 616 x 472 in its layout, so a tab's
/// layout is a panel of that size. The screen closes the tab when it shows another tab or closes itself.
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
