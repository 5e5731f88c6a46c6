/*
 * Makes each singleton when it is first asked for, finds it by type afterwards, and takes them all
 * down with the engine. `byType` holds plain pointers for the lookup, while `inOrderMade` owns the
 * objects and sets the order of destruction. Objects given to `releaseLater` gather in a batch
 * that the engine holds and the runtime only watches.
 */
#include "framework/runtime.h"

#include <unordered_map>
#include <vector>

#include "framework/data_proxy.h"
#include "framework/framework.h"
#include "platform/base/log_gate.h"
#include "platform/engine.h"
#include "platform/io/tcp.h"

namespace fw {

struct Runtime::Services {
    explicit Services(const pf::Clock& clock) : logGate(clock) {}

    using Batch = std::vector<std::shared_ptr<const void>>;

    std::vector<std::shared_ptr<void>> inOrderMade;
    /// Null while the service's constructor runs.
    std::unordered_map<TypeId, void*> byType;
    /// What was released this frame. The engine owns it, and drops it at the frame's end.
    std::weak_ptr<Batch> released;
    pf::LogGate logGate;
};

Runtime::Runtime(const Host& host, std::unique_ptr<pf::Engine> engine)
    : _host(host), _engine(std::move(engine)), _services(std::make_unique<Services>(host.clock)) {}

Runtime::~Runtime() {
    _engine->setHooks({});
    // `find` rather than `get`, so that shutting down does not create a service that was never
    // used.
    if (auto* framework = find<Framework>()) framework->finalize();
    if (auto* database = find<Database>()) database->finalize();
    if (const auto scene = _engine->runningScene()) scene->removeAllChildren();
    releaseNow();
    destroyServices();
    _engine.reset();
    // The last nodes may have called services back into being as they went.
    destroyServices();
}

pf::FileSystem& Runtime::files() const {
    return _engine->files();
}

void Runtime::step(double dt) {
    guarded("network", [this] { _host.network.poll(); });
    _engine->step(dt);
}

void Runtime::releaseLater(std::shared_ptr<const void> object) {
    // `reset` clears `_engine` before it destroys the engine, so a late call from there ends here
    // and simply drops its reference.
    if (!_engine) return;
    auto batch = _services->released.lock();
    if (!batch) {
        _services->released = batch = std::make_shared<Services::Batch>();
        _engine->releaseLater(batch);
    }
    batch->push_back(std::move(object));
}

void Runtime::releaseNow() {
    // Destructors may call `releaseLater` again. Holding the batch makes those objects land in it,
    // and the loop runs until none are added.
    const auto batch = _services->released.lock();
    while (batch && !batch->empty()) std::exchange(*batch, {});
}

void* Runtime::find(TypeId type) const {
    const auto found = _services->byType.find(type);
    return found == _services->byType.end() ? nullptr : found->second;
}

void* Runtime::findOrMake(TypeId type, Maker maker) {
    const auto [entry, isNew] = _services->byType.try_emplace(type, nullptr);
    if (entry->second) return entry->second;
    // The null entry is there but was not made by this call, so the constructor is still running;
    // going on would recurse without end.
    if (!isNew) throw Error("a singleton's constructor led back to that singleton");
    try {
        add(type, maker(*this));
    } catch (...) {
        // A null entry left behind would make the next request look like a constructor cycle.
        _services->byType.erase(type);
        throw;
    }
    return find(type);
}

void Runtime::add(TypeId type, std::shared_ptr<void> service) {
    _services->byType[type] = service.get();
    // Runs after the constructor has returned, so services it asked for stand earlier in the list
    // and are destroyed later.
    _services->inOrderMade.push_back(std::move(service));
}

void Runtime::destroyServices() {
    while (!_services->inOrderMade.empty()) {
        // Taken off the list before it is destroyed, because its destructor may add services; the
        // loop then destroys those too.
        auto service = std::move(_services->inOrderMade.back());
        _services->inOrderMade.pop_back();
        // It stays reachable while it is destroyed, for the sake of the objects that it owns.
        const void* address = service.get();
        service.reset();
        std::erase_if(_services->byType, [&](const auto& entry) { return entry.second == address; });
        releaseNow();
    }
}

}  // namespace fw
