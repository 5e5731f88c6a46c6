// The icon of a hero's or the protagonist's head, with stars, level, badges and marks.
#pragma once

#include <functional>

#include "model/core/head_plugin.h"
#include "ui/icons/item_icon.h"

namespace gm::Util {

class UIHeroTypeIcon;
class UIStar;

/// The head is chosen once: another hero is another icon. Write `setGray` last, since later badges are not grey.
class UIHeroIcon : public UIItemIcon {
public:
    /// A hero template; one that the table lacks shows the default head.
    explicit UIHeroIcon(int templateId, bool showBg = false);
    explicit UIHeroIcon(CareerSex protagonist, bool showBg = false);
    explicit UIHeroIcon(std::string picture, bool showBg = false);

    std::optional<int> templateId() const { return _templateId; }
    const ImagePtr& head() const { return _head; }

    int star() const { return _star; }
    void setStar(int star);
    bool gray() const { return _gray; }
    void setGray(bool gray);
    /// The red notice mark.
    void setEnableUpgrade(bool upgradable) override;
    void setOnFight(bool onFight);
    void setTeamCheer(bool cheering);
    void setIsContract(bool contracted);
    void setRecommend(bool recommended);
    void setLock(bool locked);
    /// The badges of the role type and of the race; an unknown race has none.
    void setStyle(int heroType);
    void setRace(int race);
    /// The name under the icon. (`setName` names the node.)
    void setShownName(const std::string& name);

    /// Each switches touches on. The second hears all four phases.
    void setOnTap(std::function<void()> handler);
    void setOnTouch(std::function<void(const pf::Touch&)> handler);
    void setTouchEnabled(bool enabled);

protected:
    void initialize() override;
    void showLevel(const std::string& text) override;
    /// The layer that takes touches, or null.
    virtual pf::Image* touchLayer() const { return _head.get(); }

private:
    std::string _picture;
    std::optional<int> _templateId;
    int _star = 0;
    bool _gray = false;
    ImagePtr _head, _onFightMark, _cheerMark, _contractMark, _recommendMark, _lockMark, _raceBadge;
    LabelPtr _plateText, _nameText;
    std::shared_ptr<UIStar> _starRow;
    std::shared_ptr<UIHeroTypeIcon> _typeBadge;
};

}  // namespace gm::Util
