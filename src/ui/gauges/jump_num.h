// Makes the number in a label run up or down to a new value. Each roll is known by a key that the caller chooses.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {
class DigitLabel;
class Label;
}  // namespace pf

namespace gm::PluginJumpNum {

inline constexpr double DEFAULT_INTERVAL = 0.02;

/// Rolls from the number that the label shows, in about 25 steps. Refused while the key's last roll runs: end that
/// first. A roll whose label has been destroyed ends without its callback.
void starJump(const std::string& key, const std::shared_ptr<pf::Label>& label, double target,
              double interval = DEFAULT_INTERVAL, std::function<void()> callback = {});
void starJump(const std::string& key, const std::shared_ptr<pf::DigitLabel>& label, double target,
              double interval = DEFAULT_INTERVAL, std::function<void()> callback = {});

/// Shows the target at once. Only the second runs the roll's callback, and does that first.
void endJump(const std::string& key);
void endJumpWithCb(const std::string& key);

}  // namespace gm::PluginJumpNum
