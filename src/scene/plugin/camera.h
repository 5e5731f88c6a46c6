// Makes the view glide after a moving role.
#pragma once

#include <memory>
#include <optional>

#include "framework/binding/subscription.h"

namespace gm::Plugin {

class Move;

class Camera {
public:
    const std::shared_ptr<Move>& followTarget() const { return _target; }
    /// Null stops following.
    void setFollowTarget(std::shared_ptr<Move> target);
    void scrollTo(double x, std::optional<double> y = {}, double scale = 1);
    void finalize() { setFollowTarget(nullptr); }

private:
    void centerOnTarget() const;

    std::shared_ptr<Move> _target;
    fw::Subscription _moveWatcher;
};

}  // namespace gm::Plugin
