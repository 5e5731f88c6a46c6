// The nodes at which an attack's results land and show.
#include "battle/rules/skill_use.h"
#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/script.h"
#include "battle/timeline/stage.h"
#include "framework/game/state.h"
#include "framework/runtime.h"
#include "framework/util/math.h"
#include "platform/actions/actions.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/image.h"
#include "scene/overlay.h"
#include "scene/plugin/popup.h"
#include "ui/pools/image_pools.h"

namespace gm::Script {
namespace {

using namespace ActionNode;
using FightVo::FightCaculateVo;

// An amount of zero means the effect did not happen, so nothing pops for it. Sacrifice and oppHurt
// are negated because the attacker loses them: an oppHurt of 300 reaches its pop-up as -300.
void showSideEffects(const FightCaculateVo& result, Plugin::Popup& target, Plugin::Popup& attacker) {
    if (result.sacrifice > 0) attacker.popHp(-result.sacrifice);
    if (result.oppHurt != 0) {
        target.popOppHurt();
        attacker.popHp(-result.oppHurt);
    }
    if (result.suckBlood != 0) attacker.popSuckBlood(result.suckBlood);
    if (result.unbeatable != 0) target.popUnbeatable(result.unbeatable);
    if (result.dizzmm) target.popDizzmm();
}

// Null when there is no unit or the unit has no role. The shared pointer keeps the pop-up alive
// even if the role that owned it goes.
std::shared_ptr<Plugin::Popup> popupOf(const FightUnit::ActorPtr& unit) {
    return unit && unit->role() ? unit->role()->plugPopUp : nullptr;
}

/// Holds the pop-ups, since the blow may be the end of a role.
void landBlow(FightHandle& handle, const FightUnit::ActorPtr& unit, double percent, bool caculate) {
    // Both pop-ups are needed: when either is missing the call ends here, before `beAttack` is
    // reached.
    const auto target = popupOf(unit);
    const auto attacker = popupOf(handle.fightUnit);
    if (!target || !attacker) return;
    // Drawn before the result is looked up, so a preview shows a number even for a unit that has
    // no result.
    if (globalInFightDemo()) target->popHp(-fw::random(1000, 666666));
    const FightCaculateVo* result = handle.resultOf(unit.get());
    if (!result) return;
    // The show-only path: it pops a share of the computed loss, with no side effects and no call
    // to `beAttack`. A lostHp of -1000 with a percent of 0.3 shows -300, so percent is a factor
    // and 1 is the whole.
    if (!caculate) {
        target->popHp(fw::round(result->lostHp * percent), {.restraint = -result->restraint});
        return;
    }
    showSideEffects(*result, *target, *attacker);
    const Plugin::HitMarks marks{result->crit, result->block, result->shield, result->restraint};
    // `beAttack` is not given percent, which scales only the number that pops up.
    target->popHp(fw::round(unit->beAttack(handle) * percent), marks);
}

class NodeHurt : public TargetNode {
public:
    NodeHurt(Key target, double percent, bool caculate)
        : TargetNode("NodeHurt", std::move(target)), _percent(percent), _caculate(caculate) {}

private:
    // `landBlow` finds the role again through `_unit`, so the parameter is not needed. The node
    // ends in the same call that started it, after the blow has landed.
    void runOn(Role::RoleBase& /*role*/) override {
        landBlow(handle(), _unit, _percent, _caculate);
        finalize();
    }

    double _percent;
    bool _caculate;
};

/// There is one banner: a new total takes the place of the one that shows.
class TotalHurtBanner : public fw::Singleton<TotalHurtBanner>, public fw::Scope {
public:
    void show(double total) {
        // Returns the old banner's images to their pools before the members are overwritten.
        free();
        _number = fw::ImageNumPool::getImage(fw::ImageNumPool::PATH_RED, std::abs(total));
        _number->setPosition(0, -24);
        _word = fw::ImagePool::getImage("totalhurt.png");
        _word->setAnchor(pf::anchor::Right);
        _word->setPosition(0, 0);
        _container = pf::make();
        _container->setName("total_hurt");
        _container->setPosition(pf::DESIGN_SIZE.width / 2, 195);
        _container->addChild(_number);
        _container->addChild(_word);
        addToScreen();
        // The steps add up to 0.1 + 0.06 + 1 + 0.5 = 1.66, after which the banner frees itself,
        // unless a new total or `clearTotalHurt` does so first.
        _container->runAction(pf::sequence(pf::ease(Ease::Out, pf::scaleTo(0.1, 1.1), 2),
                                           pf::ease(Ease::Out, pf::scaleTo(0.06, 0.8), 2), pf::delay(1),
                                           pf::fadeOut(0.5), pf::call(makeHandle(&TotalHurtBanner::free))));
    }

    // Called by `show`, by the end of the animation and by `clearTotalHurt`, in whatever order
    // they come. `_container` tells whether a banner exists, and each member is nulled as it is
    // handed back, so a second call does nothing.
    void free() {
        if (!_container) return;
        fw::ImageNumPool::freeImage(std::exchange(_number, nullptr));
        fw::ImagePool::freeImage(std::exchange(_word, nullptr));
        std::exchange(_container, nullptr)->removeFromParent();
    }

private:
    void addToScreen() const {
        if (globalInFightDemo()) {
            overlayContainer().addChild(_container, PREVIEW_DEPTH);
        } else if (stageLinks().addToTopLayer) {
            stageLinks().addToTopLayer(_container);
        } else {
            fw::currentState().addToLayer(fw::Layer::Front, _container);
        }
    }

    /// Above the roles, with which it shares a preview's layer.
    static constexpr int PREVIEW_DEPTH = 20000;

    pf::NodePtr _container;
    std::shared_ptr<pf::DigitLabel> _number;
    std::shared_ptr<pf::Image> _word;
};

}  // namespace

Node hurt(Key target, double percent) {
    return std::make_shared<NodeHurt>(std::move(target), percent, true);
}

Node showHurt(Key target, double percent) {
    return std::make_shared<NodeHurt>(std::move(target), percent, false);
}

// Lands the full blow, with a percent of 1, on the units whose result is not yet marked
// `hpHasBeenSet`. Units without a result or already ended are passed over.
Node hurtTheRest() {
    return instant("NodeHurt", [](FightHandle& handle) {
        for (const FightUnit::ActorPtr& unit : handle.beAttackUnitList) {
            const FightCaculateVo* result = handle.resultOf(unit.get());
            if (result && !result->hpHasBeenSet && !unit->hasFinal()) landBlow(handle, unit, 1, true);
        }
    });
}

Node totalHurt() {
    return instant("NodeTotalHurt", [](const FightHandle& handle) {
        double total = 0;
        // Losses are negative, so subtracting them gives a positive total: -300 and -200 make 500.
        // The sum comes from the computed results, not from what has been shown so far.
        for (const auto& [unit, result] : handle.caculateList) total -= result->lostHp;
        TotalHurtBanner::getInstance().show(total);
    });
}

void clearTotalHurt() {
    TotalHurtBanner::getInstance().free();
}

}  // namespace gm::Script
