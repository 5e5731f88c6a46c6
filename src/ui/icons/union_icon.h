// The guild badge, shown big in the guild's own screens and small beside players, and the chooser of badges.
#pragma once

#include <functional>
#include <string>

#include "platform/nodes/node.h"

namespace pf {
class Image;
class Label;
}  // namespace pf

namespace gm::Union {

/// One of the six badge pictures with a guild's short name on it. Its origin is its centre.
class UnionIcon : public pf::Node {
public:
    static constexpr int FIRST_ICON = 1;
    static constexpr int LAST_ICON = 6;
    static constexpr double SMALL_SCALE = 0.375;

    explicit UnionIcon(bool bigSize = true) : _big(bigSize) {}

    static std::string pictureOf(int iconId);

    int iconId() const { return _iconId; }
    /// An id outside the six shows the first badge.
    void setIconId(int iconId);
    const std::string& desc() const { return _desc; }
    void setDesc(std::string desc);
    /// The picture's size, times the small scale in small mode.
    pf::Size iconSize() const { return size(); }

protected:
    void initialize() override;

private:
    void fitPicture();

    bool _big;
    int _iconId = FIRST_ICON;
    std::string _desc;
    std::shared_ptr<pf::Image> _picture;
    std::shared_ptr<pf::Label> _label;
};

/// A popup of the six badges. A tap on one reports it and closes the popup; a tap elsewhere only closes it.
class UnionIconList {
public:
    /// The badge's lower left corner at `(x, y)` of the current state's game layer.
    static void show(double x, double y, std::function<void(int iconId)> changeSelect);
};

}  // namespace gm::Union
