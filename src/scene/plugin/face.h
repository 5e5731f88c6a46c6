// An animated expression.
#pragma once

#include <string>

#include "platform/skeleton/skeleton.h"

namespace gm::Plugin {

class Face {
public:
    const std::string& id() const { return _id; }
    /// Loads and plays it. Only the first id counts.
    void setId(const std::string& id);
    /// Null until there is an id; until then it can be neither moved nor scaled.
    const std::shared_ptr<pf::Skeleton>& ui() const { return _animation; }

    pf::Vec2 position() const { return _position; }
    void setPosition(pf::Vec2 position);
    void scaleTo(double value);

private:
    std::string _id;
    std::shared_ptr<pf::Skeleton> _animation;
    pf::Vec2 _position;
};

}  // namespace gm::Plugin
