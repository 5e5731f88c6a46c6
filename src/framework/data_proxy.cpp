/*
 * Registers proxies by type and by name, and makes a missing one on first request. A proxy is
 * listed before its `initialize` runs, so proxies may ask for each other there, but not in a
 * circle of constructors. Ending a proxy finalizes it and closes its scope, which happens once
 * however often it is asked for.
 */
#include "framework/data_proxy.h"

#include "framework/util/lists.h"
#include "platform/base/log.h"

namespace fw {

DataProxy::DataProxy(std::string name) : _name(std::move(name)) {
    if (_name.empty()) throw Error("fw.DataProxy:initialize self._name must not be nil");
}

struct Database::Entry {
    TypeId type;
    std::shared_ptr<DataProxy> proxy;
};

namespace {

void shutDown(DataProxy& proxy) {
    if (proxy.hasEnded()) return;
    guarded(proxy.name(), [&] { proxy.finalize(); });
    proxy.endScope();
}

}  // namespace

Database::Database() = default;

Database::~Database() {
    while (pop(_proxies)) {
    }
}

bool Database::add(TypeId type, std::unique_ptr<DataProxy> proxy) {
    if (!proxy) throw Error("fw.Database:addDataProxy : 参数 proxy 不允许为 nil.");
    if (find(type) || getDataProxy(proxy->name())) {
        pf::log("Database", "fw.Database:addDataProxy : 重复注册代理 " + proxy->name());
        return false;
    }
    // The reference stays good when `initialize` adds more proxies and the vector moves its
    // entries, because the proxy itself stays where it is.
    DataProxy& added = *proxy;
    _proxies.push_back({type, std::move(proxy)});
    added.initialize();
    return true;
}

DataProxy* Database::find(TypeId type) const {
    for (const Entry& entry : _proxies) {
        if (entry.type == type) return entry.proxy.get();
    }
    return nullptr;
}

DataProxy& Database::findOrMake(TypeId type, std::unique_ptr<DataProxy> (*make)()) {
    if (DataProxy* found = find(type)) return *found;
    // If A's constructor asks for B and B's asks for A, the list holds [A, B] when A comes up
    // again, so this throws instead of recursing without end.
    if (contains(_underConstruction, type)) {
        throw Error("a data proxy's constructor led back to that proxy; do such work in initialize");
    }
    _underConstruction.push_back(type);
    std::unique_ptr<DataProxy> proxy;
    try {
        proxy = make();
    } catch (...) {
        _underConstruction.pop_back();
        throw;
    }
    _underConstruction.pop_back();
    DataProxy& made = *proxy;
    // Copied because a refused proxy is destroyed along with its name.
    const std::string name = made.name();
    if (!add(type, std::move(proxy))) throw Error("two data proxies are named " + name);
    return made;
}

DataProxy* Database::getDataProxy(std::string_view name) const {
    for (const Entry& entry : _proxies) {
        if (entry.proxy->name() == name) return entry.proxy.get();
    }
    return nullptr;
}

bool Database::removeDataProxy(std::string_view name) {
    DataProxy* proxy = getDataProxy(name);
    if (!proxy) return false;
    shutDown(*proxy);
    std::erase_if(_proxies, [&](const Entry& entry) {
        // Destruction is put off, as the proxy may be the one asking for its own removal.
        if (entry.proxy.get() == proxy) Runtime::current().releaseLater(entry.proxy);
        return entry.proxy.get() == proxy;
    });
    return true;
}

void Database::finalize() {
    // Works through a copy, so the registry still answers lookups while proxies finalize.
    for (auto proxies = _proxies; const auto entry = pop(proxies);) shutDown(*entry->proxy);
}

}  // namespace fw
