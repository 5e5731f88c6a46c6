// The square icon of one skill, with its level, badges and marks.
#pragma once

#include <functional>
#include <string>

#include "ui/icons/icon_base.h"

namespace tables {
struct SkillTemplate;
}

namespace gm::Util {

/// The icon is its own display node, with the origin at its centre. Writing a property's present value does nothing.
class UISkillIcon : public IconBase {
public:
    /// The z-orders of the layers, for those who add marks of their own.
    struct ORDER {
        enum { BG, SELECT, ITEM, ITEM_GRAY, TYPE, TYPE_GRAY, UPFLAG = 5, LEVEL, CARRY = 6 };
    };

    explicit UISkillIcon(bool showBg = false) : _showBg(showBg) {}

    /// -1 for none. An id without a row leaves the picture as it is, and `info` null.
    int skillId() const { return _skillId; }
    void setSkillId(int skillId);
    const tables::SkillTemplate* info() const { return _info; }

    /// Shows the cell, with a new picture that has no touch handler.
    const std::string& iconId() const { return _iconId; }
    void setIconId(const std::string& iconId);
    /// Null, and a zero size, before the first icon id.
    const ImagePtr& icon() const { return _icon; }
    pf::Size iconSize() const;
    void setIconScale(double scaleX, double scaleY);

    bool iconGray() const { return _gray; }
    void setIconGray(bool gray);
    /// 0 or less shows none.
    int level() const { return _level; }
    void setLevel(int level);
    /// The badge of the icon types 1 to 12.
    int iconType() const { return _iconType; }
    void setIconType(int iconType);
    void setTypeIconPosition(double x, double y);
    /// 0 no mark, 1 a grey one (not yet activated), 2 a bright one.
    void setCombineState(int state);
    /// The skill's `type` column.
    void setSkillType(const std::string& type);
    void setEnableUpgrade(bool upgradable);
    void setIsCarry(bool carried);
    /// The name under the icon. (`setName` names the node.)
    void setShownName(const std::string& name);
    bool select() const { return _selectFrame != nullptr; }
    void setSelect(bool selected);

    /// These belong to the present picture, and do nothing without one. The second hears all four phases.
    void setOnTap(std::function<void()> handler);
    void setOnTouch(std::function<void(const pf::Touch&)> handler);
    void setTouchEnabled(bool enabled);

    /// Hides the cell and forgets its skill and its grey state. The marks show again with the next icon.
    void setEmpty();
    void finalize() { removeFromParent(); }

protected:
    void initialize() override;
    virtual ImagePtr addIcon(const std::string& iconId);
    virtual void showLevel(const std::string& text);
    virtual void showGray();
    virtual pf::Vec2 upgradeFlagPosition() const { return {-25, 30}; }

    LabelPtr _levelText;
    ImagePtr _upgradeFlag;

private:
    bool _showBg;
    int _skillId = -1;
    const tables::SkillTemplate* _info = nullptr;
    std::string _iconId;
    int _iconType = 0;
    int _level = -1;
    bool _gray = false;
    ImagePtr _icon, _typeBadge, _levelPlate, _combineMark, _kindMark, _carryMark, _selectFrame;
    LabelPtr _nameText;
};

}  // namespace gm::Util
