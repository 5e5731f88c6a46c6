/*
 * Loads a skeleton animation by its id, once, and keeps it for moving and scaling.
 */
#include "scene/plugin/face.h"

#include "platform/base/log.h"

namespace gm::Plugin {

void Face::setId(const std::string& id) {
    if (_animation) return pf::log("Plugin.Face", "the id can be set only once");
    _id = id;
    _animation = pf::make<pf::Skeleton>("fx/face/" + id + ".ExportJson");
    // The id names both the file and the animation played from it.
    _animation->play(id);
}

void Face::setPosition(pf::Vec2 position) {
    _position = position;
    if (_animation) _animation->setPosition(position);
}

void Face::scaleTo(double value) {
    if (_animation) _animation->setScale(value);
}

}  // namespace gm::Plugin
