// A card of the hero list: the protagonist or one hero, with head, name, type, level, contract and power.
#pragma once

#include "model/core/hero_vo.h"
#include "platform/widgets/label.h"

namespace gm::Util {
class UIHeroIcon;
}

namespace gm::Hero {

class HeroItem {
public:
    static constexpr char LAYOUT[] = "ui/new_hero_item.json";

    explicit HeroItem(pf::Widget& item);

    /// `hero` is null, or the roster's record that stands for the player, for the protagonist's card.
    void show(const HeroPtr& hero, bool isPlayer);

    /// What the guide finds a card by: the template (none for the protagonist) and the touch area.
    std::optional<int> templateId() const { return _templateId; }
    const pf::WidgetPtr& backPic() const { return _backPic; }
    int rosterIndex() const;

private:
    void initItemData(const HeroPtr& hero, bool isPlayer);
    void setItemHeadView(const HeroPtr& hero);
    void setItemUpView(const HeroPtr& hero);
    void setItemDownView(const HeroPtr& hero);
    void setItemTouchEvent();

    pf::WidgetPtr _backPic;
    std::shared_ptr<pf::Label> _name, _level, _contract, _fight;
    pf::NodePtr _typeImg;
    bool _isPlayer = true;
    std::optional<Id64> _heroId;
    std::optional<int> _templateId;
};

}  // namespace gm::Hero
