// A graphics driver gets ready on a thread of its own while the thread that made its context goes on.
#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace pf {

/// Moves a drawing context between threads: `take` makes it current on the calling thread and answers whether it
/// could, `release` lets go of it there.
struct ContextHandover {
    std::function<bool()> take;
    std::function<void()> release;
};

/// Takes the context from the calling thread to a thread of its own, which runs `ready` and then whatever work is
/// handed to it meanwhile; `wait` brings it back. Where that thread cannot take the context, `wait` runs it all.
class GpuReadying {
public:
    GpuReadying(ContextHandover handover, std::function<void()> ready);
    GpuReadying(const GpuReadying&) = delete;
    ~GpuReadying() { settle(); }

    /// Runs `work` with the context: on that thread if it is still at work, or here at once once it is back. The
    /// calling thread touches nothing that `work` touches until `wait` returns.
    void hand(std::function<void()> work);
    /// Waits until that thread is done and makes the context current here again, throwing what failed there. Does
    /// nothing after the first time, nor on that thread.
    void wait();
    /// The same without throwing, for destructors: a driver that failed says so at its first use.
    void settle() noexcept;
    /// Whether that thread is still at work, so that `wait` would wait for it.
    bool isBusy() const;

private:
    /// Answers whether it could take the context there.
    bool readyOnItsThread();
    /// Runs what was handed over until nothing is left, and then takes no more.
    void runWork();

    ContextHandover _handover;
    std::function<void()> _ready;
    std::mutex _guard;
    std::vector<std::function<void()>> _work;
    bool _takesWork = true;
    /// Answers whether that thread could take the context.
    std::future<bool> _done;
};

}  // namespace pf
