// A townsman who stands for a feature: a tap walks the player to him and opens it.
#pragma once

#include "scene/role/role_base.h"

namespace pf {
class Image;
struct Touch;
}  // namespace pf

namespace tables {
struct MapNpc;
}

namespace gm::Plugin {
class Icon;
}

namespace gm::Role {

class RoleNpc : public RoleBase {
public:
    /// `index`, from 1, staggers the moments at which a map's NPCs appear.
    RoleNpc(const tables::MapNpc& row, int index);

    const tables::MapNpc& vo() const { return _row; }
    pf::Vec2 place() const;

    /// One that cannot show stays hidden, whatever `setVisible` is told.
    void setCanShow(bool canShow);
    bool canShow() const { return _canShow; }
    void setVisible(bool visible) override;
    void moveToNpc();
    /// How far either side of his place the own player keeps clear when he stops at him: half the width of his figure
    /// at rest, or 0 for a picture.
    double clearance() const;

    /// The feature's icon, its title and its description; null where the NPC has none.
    std::shared_ptr<Plugin::Icon> plugIcon, plugIcon2, plugIcon3;
    /// Of an NPC that is a picture in place of a model.
    EffectPtr armatureEffect;

private:
    void onFinalize() override;
    void addFigure(int index);
    void addHeadIcons();
    std::shared_ptr<Plugin::Icon> addHeadIcon(const std::string& suffix, double y);
    void watchNotices();
    void onTouch(const pf::Touch& touch);
    bool dragsTheView(const pf::Touch& touch);

    const tables::MapNpc& _row;
    std::shared_ptr<pf::Image> _glow;
    bool _canShow = true;
    bool _dragging = false;
};

}  // namespace gm::Role
