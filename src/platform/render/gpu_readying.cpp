#include "platform/render/gpu_readying.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/base/error.h"
#include "platform/render/driver_call.h"

namespace pf {
namespace {

/// Set on the readying thread, whose own calls must not wait for it.
thread_local bool readyingHere = false;

/// Marks the calling thread as the readying one while it lives.
struct ReadyingHere {
    ReadyingHere() { readyingHere = true; }
    ~ReadyingHere() { readyingHere = false; }
};

/// Lets go of the context as it goes, whatever happened.
struct Holding {
    ContextHandover& handover;
    ~Holding() { handover.release(); }
};

}  // namespace

GpuReadying::GpuReadying(ContextHandover handover, std::function<void()> ready)
    : _handover(std::move(handover)), _ready(std::move(ready)) {
    _handover.release();
    _done = std::async(std::launch::async, [this] { return readyOnItsThread(); });
}

bool GpuReadying::readyOnItsThread() {
    const DriverCall readying;
    const ReadyingHere here;
    if (!_handover.take()) return false;
    const Holding holding{_handover};
    try {
        _ready();
        runWork();
    } catch (...) {
        const std::lock_guard lock(_guard);
        _takesWork = false;
        throw;
    }
    return true;
}

void GpuReadying::settle() noexcept {
    try {
        wait();
    } catch (const std::exception&) {
        // Told at the first use, if there was one.
    }
}

bool GpuReadying::isBusy() const {
    return _done.valid() && _done.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void GpuReadying::hand(std::function<void()> work) {
    {
        const std::lock_guard lock(_guard);
        if (_takesWork) {
            _work.push_back(std::move(work));
            return;
        }
    }
    wait();
    work();
}

void GpuReadying::wait() {
    if (readyingHere || !_done.valid()) return;
    std::future<bool> done = std::move(_done);
    done.wait();
    if (!_handover.take()) throw Error("the drawing context did not come back from the thread that readied it");
    if (done.get()) return;
    _ready();
    runWork();
}

void GpuReadying::runWork() {
    for (;;) {
        std::vector<std::function<void()>> work;
        {
            const std::lock_guard lock(_guard);
            if (_work.empty()) {
                _takesWork = false;
                return;
            }
            work.swap(_work);
        }
        for (auto& each : work) each();
    }
}

}  // namespace pf
