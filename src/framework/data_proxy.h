// A feature's model, which lives for the whole run, and the registry that finds it by type.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/event.h"
#include "framework/net/message.h"
#include "framework/runtime.h"
#include "framework/scope.h"

namespace fw {

/// Holds data, answers queries, and tells of changes through properties and events. It listens to no event.
class DataProxy : public Scope {
public:
    /// `name` is unique among the proxies: "Pack.PackDataProxy".
    explicit DataProxy(std::string name);

    const std::string& name() const { return _name; }

    /// Runs once the proxy is registered, so it may ask other proxies, even those that ask back.
    virtual void initialize() {}
    virtual void finalize() {}

    void send(const Message& request) const { fw::send(request); }
    void sendNoDataCmd(int protocolId) const { fw::sendNoDataCmd(protocolId); }

private:
    std::string _name;
};

class Database : public Singleton<Database> {
public:
    Database();
    ~Database();

    /// Registers and initializes a proxy; false, with a line on the console, when its type or name is taken.
    template <class T>
    bool addDataProxy(std::unique_ptr<T> proxy) {
        return add(typeId<T>(), std::move(proxy));
    }

    template <class T>
    T& getDataProxy() {
        return static_cast<T&>(findOrMake(typeId<T>(), [] { return std::unique_ptr<DataProxy>(new T()); }));
    }

    /// Null when no proxy of that name has been made.
    DataProxy* getDataProxy(std::string_view name) const;

    bool removeDataProxy(std::string_view name);

    /// Finalizes every proxy, newest first; they can still be read until the registry goes.
    void finalize();

private:
    struct Entry;

    bool add(TypeId type, std::unique_ptr<DataProxy> proxy);
    DataProxy* find(TypeId type) const;
    DataProxy& findOrMake(TypeId type, std::unique_ptr<DataProxy> (*make)());

    std::vector<Entry> _proxies;
    std::vector<TypeId> _underConstruction;
};

/// The proxy of type `T`, made and initialized now if the start-up has not added it.
template <class T>
T& getDataProxy() {
    return Database::getInstance().getDataProxy<T>();
}

}  // namespace fw
