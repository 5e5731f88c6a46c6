/*
 * Lends skeletons by file path from a shared NodePool, loading a new one when none is idle.
 * getArmature() records the loan, so freeArmature() can file the skeleton under the same path
 * again; one from getArmatureOutOfPool() has no such record and is not kept.
 */
#include "ui/pools/armature_pool.h"

#include "framework/runtime.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeletons.h"
#include "ui/pools/node_pool.h"

namespace fw::ArmaturePool {
namespace {

struct Armatures : NodePool, Singleton<Armatures> {
    Armatures() : NodePool({.tag = ">>>> fw.ArmaturePool.getArmature <<<<<<", .collectMinutes = 5}) {}
};

}  // namespace

std::shared_ptr<pf::Skeleton> getArmature(const std::string& path) {
    auto& pool = Armatures::getInstance();
    auto armature = pool.takeIdle<pf::Skeleton>(path);
    if (!armature) armature = getArmatureOutOfPool(path);
    // Leaves before handOut(), so a failed load is not recorded as a loan.
    if (!armature) return nullptr;
    armature->setBlendMode(pf::BlendMode::AlphaNonPremultiplied);
    pool.handOut(path, armature);
    return armature;
}

std::shared_ptr<pf::Skeleton> getArmatureOutOfPool(const std::string& path) {
    auto data = pf::Engine::current().service<pf::Skeletons>().load(path);
    return data ? pf::make<pf::Skeleton>(std::move(data)) : nullptr;
}

void freeArmature(const std::shared_ptr<pf::Skeleton>& armature) {
    if (armature) {
        // The pool resets a node's look at the next loan, but not its handlers or speed, so those
        // are reset here.
        armature->setMovementHandler({});
        armature->setFrameHandler({});
        armature->setSpeed(1);
        armature->stop();
    }
    Armatures::getInstance().giveBack(armature);
}

void forceGc() {
    Armatures::getInstance().collect();
}

}  // namespace fw::ArmaturePool
