// A battle role's hit-point and fury bars, with its type icon and the glow of full fury.
#pragma once

#include <functional>
#include <memory>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace pf {
class Image;
}

namespace gm::Fight {
class QueuePool;
}

namespace gm::Plugin {

class Effect;

/// Give a maximum before its value. A maximum shows at once; values play one after another, half a second each.
class AttrBar : public fw::Scope {
public:
    static constexpr char PATH_DI[] = "102_12_HPxiaodi.png";
    static constexpr char PATH_HP[] = "90_10_HPgreen.png";
    static constexpr char PATH_FURY[] = "90_10_nuqitiao.png";
    static constexpr char PATH_FURY_EXT[] = "90_10_nuqitiao2.png";
    static constexpr char PATH_FULL_FURY[] = "50051";

    explicit AttrBar(bool showFury);

    const pf::NodePtr& ui() const { return _layer; }

    void setMaxHp(double maxHp);
    void setCurHp(double hp);
    void setMaxFury(double maxFury);
    void setCurFury(double fury);
    /// The hero type that the icon shows.
    void setStyle(int style);
    /// Shows the upper half of the fury on a second bar over the first. Call it before giving any fury.
    void useDoubleFuryProgress();
    void finalize();

private:
    using Bar = std::shared_ptr<Fight::QueuePool>;

    Bar addBar(const char* name, const char* picture, double y, std::function<void(bool)> onStep = {});
    void showFullFury(bool full);
    double firstBarFury() const;

    pf::NodePtr _layer;
    Bar _hpProgress, _furyProgress, _furyProgressExt;
    std::shared_ptr<pf::Image> _styleIcon;
    std::shared_ptr<Effect> _fullFuryEff;
    double _currHp = 0;
    double _currFury = 0;
    double _maxFury = 0;
};

}  // namespace gm::Plugin
