#include "scene/plugin/ghost.h"

#include "platform/base/log.h"
#include "scene/role/role_ghost.h"

namespace gm::Plugin {

bool Ghost::checkConf(const GhostConf& conf) {
    if (conf.interval && conf.duration) return true;
    pf::log("Ghost", conf.interval ? "参数 duration 配置错误：nil" : "参数 interval 配置错误：nil");
    return false;
}

Ghost::Ghost(const Role::RoleBase& role, const GhostConf& conf, pf::Node* parent) {
    // A trail that no check saw, as a 4*4 variant is, leaves nothing without an interval rather than a copy a frame.
    if (!conf.interval || !conf.duration) return;
    const auto holder = parent ? parent->shared() : nullptr;
    every(*conf.interval, [&role, roleLifetime = role.lifetime(), conf, holder] {
        if (!roleLifetime.expired()) Role::RoleGhost::leave(role, conf, holder.get());
    });
}

}  // namespace gm::Plugin
