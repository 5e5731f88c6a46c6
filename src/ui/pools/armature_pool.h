// Reuses skeletal objects by their file.
#pragma once

#include <memory>
#include <string>

namespace pf {
class Skeleton;
}

namespace fw::ArmaturePool {

/// Null, after a report, when the file is missing or broken.
std::shared_ptr<pf::Skeleton> getArmature(const std::string& path);
std::shared_ptr<pf::Skeleton> getArmatureOutOfPool(const std::string& path);
/// Detaches it and silences its events.
void freeArmature(const std::shared_ptr<pf::Skeleton>& armature);
/// Drops the idle ones now.
void forceGc();

}  // namespace fw::ArmaturePool
