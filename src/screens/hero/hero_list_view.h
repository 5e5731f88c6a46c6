// The hero list: a scrolling row of hero cards filtered by race, the count against the limit with the slot
// purchase, a box that hides the heroes bound by contract, the collection count and the way to the catalogue.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"
#include "ui/lists/row_list.h"

namespace gm {
class RadioTextGroup;
}

namespace gm::Hero {

class HeroItem;

class ListView : public fw::View {
public:
    explicit ListView(HeroListArgs arguments);
    void initialize() override;

    /// Refilters by that race, or by the one shown.
    void showRaceHero(std::optional<int> race = {});
    void updateInfo();
    int race() const { return _race; }
    const HeroList& heroList() const { return _heroList; }

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override;
    pf::WidgetPtr getTargetItemByIndex(const std::string& parameter);

private:
    void initData();
    void initComponents();
    void initializeTouchEvent();
    void registerEventHandler();
    void initView();
    void onSelectHeroListItem(int index);
    void heroInfoUpdate();
    HeroList heroesOf(int race) const;

    int _race;
    std::vector<std::string> _raceNames;
    std::vector<int> _races;
    HeroList _heroList;
    std::shared_ptr<Common::RowList<HeroItem>> _cards;
    std::shared_ptr<RadioTextGroup> _options;
};

}  // namespace gm::Hero
