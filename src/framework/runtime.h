// The one owner of a running game: the engine and every singleton. A restart, and each test, makes a new one.
#pragma once

#include <memory>
#include <type_traits>

#include "framework/error.h"
#include "platform/base/current.h"

namespace pf {
class Clock;
class Engine;
class FileSystem;
class Network;
class Random;
struct Shell;
}  // namespace pf

namespace fw {

using TypeId = const void*;

namespace detail {
template <class T>
inline constexpr char TYPE_MARK = 0;
}

template <class T>
constexpr TypeId typeId() {
    return &detail::TYPE_MARK<T>;
}

/// The world outside the game. It belongs to whoever runs the game, and outlives the runtime.
struct Host {
    pf::Clock& clock;
    pf::Random& random;
    pf::Network& network;
    pf::Shell& shell;
    bool debugMode = false;  ///< Prints every message's id and handling time, and the stack of views.
};

class Runtime : public pf::Current<Runtime> {
public:
    Runtime(const Host& host, std::unique_ptr<pf::Engine> engine);

    /// Finalizes states, commands and proxies, then destroys the singletons, newest first, then the engine.
    ~Runtime();

    /// The one `T`, made now by `T()` or `T(Runtime&)` if this is its first use.
    template <class T>
    T& get() {
        return *static_cast<T*>(findOrMake(typeId<T>(), &make<T>));
    }

    /// The one `T` if it has been made, else null.
    template <class T>
    T* find() const {
        return static_cast<T*>(find(typeId<T>()));
    }

    /// Fills a port: from now on `get<Port>()` gives a new `Filler`. Whatever it replaces lives on to the end.
    template <class Port, class Filler = Port, class... Args>
    Filler& install(Args&&... arguments) {
        const auto filler = std::make_shared<Filler>(std::forward<Args>(arguments)...);
        add(typeId<Port>(), std::shared_ptr<Port>(filler));
        return *filler;
    }

    pf::Engine& engine() const { return *_engine; }
    pf::FileSystem& files() const;
    pf::Clock& clock() const { return _host.clock; }
    pf::Random& random() const { return _host.random; }
    pf::Network& network() const { return _host.network; }
    pf::Shell& shell() const { return _host.shell; }
    bool inDebugMode() const { return _host.debugMode; }

    /// Polls the sockets, then runs one frame of the engine and the game. Drawing is the host's affair.
    void step(double dt);

    /// Keeps an object alive to the end of the frame, so that it can remove itself in its own handler.
    void releaseLater(std::shared_ptr<const void> object);

    /// Asks the host's loop to destroy this runtime after the frame, and to start the game again.
    void requestRestart() { _restartRequested = true; }
    bool restartRequested() const { return _restartRequested; }

private:
    struct Services;
    using Maker = std::shared_ptr<void> (*)(Runtime&);

    template <class T>
    static std::shared_ptr<void> make([[maybe_unused]] Runtime& runtime) {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            return std::make_shared<T>(runtime);
        }
    }

    void* find(TypeId type) const;
    void* findOrMake(TypeId type, Maker maker);
    void add(TypeId type, std::shared_ptr<void> service);
    void releaseNow();
    void destroyServices();

    Host _host;
    std::unique_ptr<pf::Engine> _engine;
    std::unique_ptr<Services> _services;
    bool _restartRequested = false;
};

/// Gives a class the `getInstance()` that reads it from the current runtime.
template <class T>
struct Singleton {
    static T& getInstance() { return Runtime::current().get<T>(); }
};

}  // namespace fw
