// One opponent's cell on the arena's main view: the model, the name in the colour of his quality, level, power and
// the training essence that a win brings. A tap on the model challenges him, one on the name plate shows his heroes.
#pragma once

#include <memory>
#include <string>

#include "framework/scope.h"

namespace pf {
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;
}  // namespace pf
namespace gm::Common {
class ArmatureUI;
}
namespace gm::Plugin {
class Effect;
}
namespace p23 {
class Enemy;
}

namespace gm::Arena {

class ArenaItem : public fw::Scope {
public:
    /// The training essence that a win brings.
    static constexpr int ESSENCE = 302999;

    /// An absent opponent (null) leaves the slot an empty stand. The item keeps a copy.
    ArenaItem(int pos, const p23::Enemy* roleData);
    ~ArenaItem() override;

    const pf::WidgetPtr& ui() const { return _ui; }
    /// The challenge area, which the guide presses.
    pf::WidgetPtr challengeArea() const;
    /// The opponent shown, null for none.
    const p23::Enemy* roleData() const { return _roleData.get(); }
    /// The model shown, empty for none.
    const std::string& modelName() const { return _modelName; }
    /// Null while the stand is empty.
    const Common::ArmatureUI* model() const { return _model.get(); }
    /// How high the standing figure reaches in the cell; 0 for none.
    double figureTop() const { return _figureTop; }
    /// Lifts the name plate and what stands above it clear of a figure that reaches `figureTop`, or back home.
    void raisePlateOver(double figureTop);

    void updateData(const p23::Enemy* roleData);
    void playRefreshEffect();
    void finalize();

private:
    void removeRefreshEffect();
    void initData();
    void createArmature();
    void onClickModel() const;
    void onClickNamePlate() const;

    int _pos;
    std::unique_ptr<p23::Enemy> _roleData;
    pf::WidgetPtr _ui;
    std::shared_ptr<Common::ArmatureUI> _model;
    std::shared_ptr<Plugin::Effect> _refreshEffect;
    std::string _modelName;
    double _figureTop = 0;
    double _plateHome = 0;  ///< the plate's lower edge as laid out
    double _plateRise = 0;
};

}  // namespace gm::Arena
