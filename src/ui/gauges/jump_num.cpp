/*
 * Keeps the rolls in one map by key, where start() files each with a timer that calls advance().
 * The current number is not stored but read back from the label at each tick, so text set from
 * elsewhere shifts the roll. Finished rolls and those that have lost their label both leave
 * through endJump(), which erases the entry.
 */
#include "ui/gauges/jump_num.h"

#include <cmath>
#include <map>

#include "framework/runtime.h"
#include "framework/timer/timer.h"
#include "framework/util/math.h"
#include "platform/base/log.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/label.h"

namespace gm::PluginJumpNum {
namespace {

constexpr double STEPS = 25;

struct Roll {
    std::weak_ptr<pf::Widget> label;
    std::function<void(double)> show;  ///< Only while the label lives.
    double num = 0;
    std::function<void()> overCbFunc;
    fw::Timer timer = {};
};

struct Rolls : fw::Singleton<Rolls> {
    std::map<std::string, Roll> running;
};

Roll* findRoll(const std::string& key) {
    auto& rolls = Rolls::getInstance().running;
    const auto found = rolls.find(key);
    return found == rolls.end() ? nullptr : &found->second;
}

// Text that does not read as a number counts as 0.
double shownNumber(const pf::Widget& label) {
    return fw::toNumber(label.shownText()).value_or(0);
}

/// `step` is negative for a downward roll.
void advance(const std::string& key, double step) {
    const Roll& roll = *findRoll(key);
    const pf::WidgetPtr label = roll.label.lock();
    if (!label) return endJump(key);
    const double shown = shownNumber(*label);
    if (step > 0 ? shown >= roll.num : shown <= roll.num) return endJumpWithCb(key);
    // A fall goes by ones once a full step would pass below zero: with step -4, 10 runs 6, 2, 1,
    // 0. A rise may overshoot for one tick: from 0 to 55 in twos it shows 56, and endJump() then
    // sets 55.
    roll.show(step < 0 && shown < -step ? shown - 1 : shown + step);
}

template <class LabelType>
void start(const std::string& key, const std::shared_ptr<LabelType>& label, double target, double interval,
           std::function<void()> callback) {
    if (const Roll* running = findRoll(key); running && !running->label.expired()) {
        return pf::log("ui", "数字跳动插件，唯一索引已存在！");
    }
    if (!label) return;
    // Holds a plain pointer, since a shared one would keep the label alive and `expired()` could
    // never end the roll.
    const auto show = [shower = label.get()](double number) { shower->setText(fw::numberToText(number)); };
    Roll& roll = Rolls::getInstance().running[key] = {label, show, target, std::move(callback)};

    const double distance = target - shownNumber(*label);
    // The roll is already filed here, so its callback is found and runs.
    if (distance == 0) return endJumpWithCb(key);
    const double step = std::copysign(std::max(std::floor(std::abs(distance) / STEPS), 1.0), distance);
    roll.timer = fw::Timer([key, step] { advance(key, step); }, interval);
    roll.timer.fire();
}

}  // namespace

void starJump(const std::string& key, const std::shared_ptr<pf::Label>& label, double target, double interval,
              std::function<void()> callback) {
    start(key, label, target, interval, std::move(callback));
}

void starJump(const std::string& key, const std::shared_ptr<pf::DigitLabel>& label, double target, double interval,
              std::function<void()> callback) {
    start(key, label, target, interval, std::move(callback));
}

void endJump(const std::string& key) {
    Roll* roll = findRoll(key);
    if (!roll) return;
    if (!roll->label.expired()) roll->show(roll->num);
    roll->timer.remove();
    Rolls::getInstance().running.erase(key);
}

void endJumpWithCb(const std::string& key) {
    Roll* roll = findRoll(key);
    if (!roll) return;
    // Taken out before the call, so ending the same key from inside the callback cannot run it
    // twice.
    if (const auto callback = std::exchange(roll->overCbFunc, {})) callback();
    endJump(key);
}

}  // namespace gm::PluginJumpNum
