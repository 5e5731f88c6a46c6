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

class NodeHurt : public TargetNode {
public:
    NodeHurt(Key target, double percent, bool caculate)
        : TargetNode("NodeHurt", std::move(target)), _percent(percent), _caculate(caculate) {}

private:
    void runOn(Role::RoleBase& role) override {
        const Role::RoleBase* attacker = handle().fightUnit ? handle().fightUnit->role() : nullptr;
        if (attacker && attacker->plugPopUp && role.plugPopUp) strike(role.plugPopUp, *attacker->plugPopUp);
        finalize();
    }

    /// Holds the target's pop-ups, since the blow may be the end of its role.
    void strike(std::shared_ptr<Plugin::Popup> target, Plugin::Popup& attacker) {
        if (globalInFightDemo()) target->popHp(-fw::random(1000, 666666));
        const FightCaculateVo* result = handle().resultOf(_unit.get());
        if (!result) return;
        if (!_caculate) {
            target->popHp(fw::round(result->lostHp * _percent), {.restraint = -result->restraint});
            return;
        }
        showSideEffects(*result, *target, attacker);
        const Plugin::HitMarks marks{result->crit, result->block, result->shield, result->restraint};
        target->popHp(fw::round(_unit->beAttack(handle()) * _percent), marks);
    }

    static void showSideEffects(const FightCaculateVo& result, Plugin::Popup& target, Plugin::Popup& attacker) {
        if (result.sacrifice > 0) attacker.popHp(-result.sacrifice);
        if (result.oppHurt != 0) {
            target.popOppHurt();
            attacker.popHp(-result.oppHurt);
        }
        if (result.suckBlood != 0) attacker.popSuckBlood(result.suckBlood);
        if (result.unbeatable != 0) target.popUnbeatable(result.unbeatable);
        if (result.dizzmm) target.popDizzmm();
    }

    double _percent;
    bool _caculate;
};

/// There is one banner: a new total takes the place of the one that shows.
class TotalHurtBanner : public fw::Singleton<TotalHurtBanner>, public fw::Scope {
public:
    void show(double total) {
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
        _container->runAction(pf::sequence(pf::ease(Ease::Out, pf::scaleTo(0.1, 1.1), 2),
                                           pf::ease(Ease::Out, pf::scaleTo(0.06, 0.8), 2), pf::delay(1),
                                           pf::fadeOut(0.5), pf::call(makeHandle(&TotalHurtBanner::free))));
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

    void free() {
        if (!_container) return;
        fw::ImageNumPool::freeImage(std::exchange(_number, nullptr));
        fw::ImagePool::freeImage(std::exchange(_word, nullptr));
        std::exchange(_container, nullptr)->removeFromParent();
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

Node totalHurt() {
    return instant("NodeTotalHurt", [](const FightHandle& handle) {
        double total = 0;
        for (const auto& [unit, result] : handle.caculateList) total -= result->lostHp;
        TotalHurtBanner::getInstance().show(total);
    });
}

}  // namespace gm::Script
