// One wave of a tower floor: a back part that walks along the path with the monster's model and a flag, and a front
// part shown where it stands, with the stars and soul won, or the wave's power, and the battle button.
#pragma once

#include "framework/scope.h"
#include "model/soul_temple/soul_temple_records.h"

namespace pf {
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;
}  // namespace pf
namespace gm::Common {
class ArmatureUI;
}
namespace gm::Util {
class UIStar;
}

namespace gm {

class SoulTempleItem : public fw::Scope {
public:
    SoulTempleItem(int index, pf::WidgetPtr back, pf::WidgetPtr front);

    int index() const { return _index; }
    const SoulTempleMonsterVo& info() const { return _info; }
    /// Refreshes the whole item.
    void setInfo(const SoulTempleMonsterVo& info);
    SoulTempleMonsterVo::STATE state() const { return _info.state(); }
    int star() const { return _info.star; }
    bool showsModel() const { return _model != nullptr; }

    const pf::WidgetPtr& itemBackUi() const { return _back; }
    const pf::WidgetPtr& itemFroUi() const { return _front; }
    pf::WidgetPtr battleButton() const;
    void finalize();

private:
    void showModel(const std::string& modelName);
    void showState();

    int _index;
    SoulTempleMonsterVo _info;
    pf::WidgetPtr _back;
    pf::WidgetPtr _front;
    std::shared_ptr<Common::ArmatureUI> _model;
    std::shared_ptr<Util::UIStar> _stars;
};

}  // namespace gm
