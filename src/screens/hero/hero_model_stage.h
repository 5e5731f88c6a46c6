// The model area of the hero strip: the shown member's model, for the married player the spouse beside it with both
// names, the effect of the worn fashion ring behind them, fashion previews and the flash after an evolution.
#pragma once

#include <optional>
#include <string>

#include "framework/scope.h"
#include "model/hero/fighter.h"
#include "platform/nodes/node.h"

namespace gm::Plugin {
class Effect;
}
namespace gm::Common {
class ArmatureUI;
}
namespace pf {
class Label;
}

namespace gm::Common {

class HeroModelStage {
public:
    /// Where each sex stands in the couple view; the male on the left facing right.
    struct Place {
        double x;
        int facing;
        double nameAnchor;  ///< 1: the name ends at its x; 0: it starts there
    };
    static Place armatureConf(int sex);

    static constexpr double FEET_Y = 215;
    static constexpr double NAME_Y = 370;
    /// The least space between a model's head and the hero's name above it.
    static constexpr double NAME_GAP = 8;
    static constexpr pf::Vec2 EVOLUTION_AT{190, 320};
    static constexpr double EVOLUTION_DELAY = 0.7;
    static constexpr char EVOLUTION_EFFECT[] = "50004";

    /// Draws into `upper`, the strip's upper part; `scope` holds its timer.
    HeroModelStage(pf::NodePtr upper, fw::Scope& scope) : _upper(std::move(upper)), _scope(scope) {}

    void setCouple(bool couple, const Hero::Fighter& shown);
    bool couple() const { return _couple; }
    /// Couple or single drawing for the shown member.
    void refreshArmature(const Hero::Fighter& shown);
    /// After the spouse's details arrive.
    void onSpouseDetails(const Hero::Fighter& shown);
    void onFashionPrewData(int kind, int modelId);
    void cancelFashionPrewData(int kind, const Hero::Fighter& shown);
    /// Plays only after a success.
    void onEvolutionHeroRes(int result);
    void release();

    /// For tests and the gallery: what stands on the stage.
    const std::shared_ptr<ArmatureUI>& ownModel() const { return _own; }
    const std::shared_ptr<ArmatureUI>& spouseModel() const { return _spouse; }
    std::string ownModelName() const { return _ownName; }

private:
    bool coupleApplies(const Hero::Fighter& shown) const;
    void drawCouple();
    void showCoupleArmature();
    void showSingleArmature(const Hero::Fighter& shown);
    void refreshMarryArmature();
    void refreshBgEffect(const Hero::Fighter& shown);
    void addBgEffect(int effectId);
    pf::Vec2 singleAt() const;
    void placeOwn(const std::string& model, pf::Vec2 at, int facing);
    void setBgEffect(std::optional<int> effectId);
    std::shared_ptr<ArmatureUI> addArmature(const std::string& model, pf::Vec2 at, int facing);
    void showName(std::shared_ptr<pf::Label>& label, const std::string& text, const Place& place);
    void removeModel(std::shared_ptr<ArmatureUI>& model);

    pf::NodePtr _upper;
    fw::Scope& _scope;
    bool _couple = false;
    bool _marriageAsked = false;
    std::shared_ptr<ArmatureUI> _own, _spouse;
    std::string _ownName;
    std::shared_ptr<pf::Label> _ownLabel, _spouseLabel;
    std::shared_ptr<Plugin::Effect> _bgEffect, _evolution;
    fw::Timer _effectTimer;
};

}  // namespace gm::Common
