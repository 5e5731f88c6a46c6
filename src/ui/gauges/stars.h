// Star ratings: a row made in code, and one made of a layout's own pictures.
#pragma once

#include "platform/widgets/image.h"

namespace gm::Util {

/// The first star is centred one spacing from the origin; stars are 28 points wide. The last write decides the look:
/// lit or grey stars first, closed ones after them.
class UIStar : public pf::Node {
public:
    enum Orientation { LEFT_TO_RIGHT = 1, TOP_TO_BOTTOM = 2 };

    explicit UIStar(int startCount, double xItvl = 29, Orientation orientation = LEFT_TO_RIGHT)
        : _count(startCount), _spacing(xItvl), _orientation(orientation) {}

    int open() const { return _open; }
    void setOpen(int count);
    void setGray(int count);
    /// Places the row so that its middle is at that point of its parent.
    void centreOn(pf::Vec2 point);
    void finalize() { removeFromParent(); }

protected:
    void initialize() override;

private:
    pf::Vec2 pitch() const;
    void show(int count, std::string_view picture);

    int _count;
    double _spacing;
    Orientation _orientation;
    int _open = 0;
    int _gray = 0;
    std::vector<std::shared_ptr<pf::Image>> _stars;
};

}  // namespace gm::Util

namespace gm::Common {

/// Shows as many of its lit-star pictures (skins) as its value says.
class StarsList {
public:
    virtual ~StarsList() = default;

    /// Either may be null.
    virtual void append(pf::NodePtr skin, pf::NodePtr bgSkin = nullptr);
    int currentValue() const { return _currentValue; }
    virtual void setCurrentValue(int value);
    virtual void setVisible(bool visible);
    /// Takes every picture off its parent.
    virtual void dispose();

protected:
    std::vector<pf::NodePtr> _skins;
    std::vector<pf::NodePtr> _bgSkins;
    int _currentValue = 0;
};

}  // namespace gm::Common
