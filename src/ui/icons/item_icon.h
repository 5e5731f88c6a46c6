// The square icon of one item template, with its quality frame, corner texts and marks.
//
//     auto icon = Util::addCentred<Util::UIItemIcon>(*cell);    // "ui/node_helpers.h"
//     icon->setItemId(id);                                      // first: the tip and the grey state need it
//     icon->setCount(3);
//     icon->setHasTip(true);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/icons/icon_base.h"

namespace gm::Plugin {
class Effect;
}

namespace gm::Util {

/// The icon is its own display node, with the origin at its centre; it needs no `finalize` when its parent ends.
/// Writing the value that a property already reads does nothing: a first count of 0 shows no text.
class UIItemIcon : public IconBase {
public:
    struct QUALITY {
        enum { WHITE = 1, GREEN, BLUE, PURPLE, ORANGE };
    };
    /// The z-orders of the layers, for those who add marks of their own.
    struct ORDER {
        enum {
            SELECT = 0,
            BG = 1,
            ITEM = 3,
            GRAY = 5,
            QUALITY = 6,
            COUNT = 7,
            BIND = 7,
            LOCK = 7,
            STRENGTH = 7,
            SOUL = 7,
            UPGARDE = 7,
            STAR = 10,
            FLAG = 11,
            EFFECT = 20,
        };
    };
    static constexpr int HERO_FRAGMENT_SUB_CATEGORY_ID = 22;

    explicit UIItemIcon(bool showBg = false) : _showBg(showBg) {}

    static constexpr pf::Size getContentSize() { return {90, 90}; }
    /// The large frame of the qualities 1 to 6; a higher one has that of 6.
    static std::string getQualityResourceById(int quality);
    static std::string getEffectIdByQuality(int quality);

    /// Picture, quality frame and fragment mark follow the template. An unknown one shows a question mark.
    int itemId() const { return _itemId; }
    void setItemId(int templateId);

    std::int64_t count() const { return _count; }
    void setCount(std::int64_t count);
    /// "3/5". Without a colour the text keeps the one it has.
    void setNumberAndCost(std::int64_t number, std::int64_t cost, std::optional<pf::Color> color = {});
    int level() const { return _level; }
    void setLevel(int level);
    /// 0 or less shows no frame.
    int quality() const { return _quality; }
    void setQuality(int quality);
    int strength() const { return _strength; }
    /// "+" and the level; a level of 0 shows nothing unless `zeroShown`, and a negative one never shows.
    void setStrength(int strength, bool zeroShown = false);
    /// The free text across the icon; empty removes it.
    std::string text() const;
    void setText(const std::string& text);

    void setBind(bool bound);
    virtual void setEnableUpgrade(bool upgradable);
    void setCanLevelUp(bool can);
    /// Only 0.5 and 0.2 have a mark.
    void setDiscount(double discount);

    /// False greys the picture. Both are ignored before an item is set.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Whether a tap on the picture opens the item's description.
    bool hasTip() const { return _hasTip; }
    void setHasTip(bool hasTip);

    /// Selecting an icon deselects the one selected last in its group.
    bool select() const { return _select.value_or(false); }
    void setSelect(bool selected);
    std::string groupName;

    /// Also keeps the count, level and strengthen texts that exist from shrinking.
    void setScale(double scale);

    void playEffectByQuality(int quality = 0);

    /// The layers; each is null while it is not there.
    const ImagePtr& bg() const { return _bg; }
    const ImagePtr& item() const { return _item; }
    const ImagePtr& qualityImg() const { return _qualityImg; }
    const LabelPtr& textLabel() const { return _textLabel; }
    const std::shared_ptr<Plugin::Effect>& qualityEff() const { return _qualityEff; }

    /// Takes the icon off its parent, and makes every selection group forget its selected icon.
    virtual void finalize();

protected:
    void initialize() override;
    virtual void showLevel(const std::string& text);

private:
    void showTip();

    bool _showBg;
    int _itemId = 0;
    std::int64_t _count = 0;
    int _level = 0;
    int _quality = -1;
    int _strength = 0;
    bool _enabled = true;
    bool _hasTip = false;
    std::optional<bool> _select;
    ImagePtr _bg, _selectFrame, _item, _qualityImg, _bindLock, _fragmentMark, _levelUpMark, _discountMark;
    LabelPtr _countText, _levelText, _costText, _strengthText, _upgradeText, _textLabel;
    std::shared_ptr<Plugin::Effect> _qualityEff;
};

}  // namespace gm::Util
