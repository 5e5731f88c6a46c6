// Ties bindings, timers and callbacks to the life of their owner.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/binding/property.h"
#include "framework/timer/timer.h"

namespace fw {

namespace detail {

/// Calls its handler while `owner` lives, and does nothing afterwards.
template <class F>
struct WeakHandler {
    std::weak_ptr<const void> owner;
    mutable F handler;
    bool holdsOwner = false;  ///< For the length of a call. Never for a scope, whose end must show at once.

    template <class... Args>
    void operator()(Args&&... arguments) const {
        if (owner.expired()) return;
        const auto held = holdsOwner ? owner.lock() : nullptr;
        callHandler(handler, arguments...);
    }
};

}  // namespace detail

/// Views, commands and data proxies are scopes. Any other class derives from it publicly or keeps one as a member.
///
/// A handler is a lambda (capturing `this` is safe) or, for a derived class, a member function. It may leave out
/// trailing parameters. None is called once the scope has ended.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    virtual ~Scope();

    /// Follows a property. Binding the same member function to the same source again changes nothing.
    template <class T, class Handler>
    void bind(const Property<T>& source, Handler handler, CallNow callNow = CallNow::Yes) {
        auto call = callable(handler);
        if (!addBinding(&source, methodId(handler), source.observe(call))) return;
        if (callNow == CallNow::Yes) detail::callHandler(call, source.get());
    }

    /// Follows a signal. One that carries arguments has nothing to call with at once.
    template <class... Args, class Handler>
    void bind(const Signal<Args...>& source, Handler handler, [[maybe_unused]] CallNow callNow = CallNow::Yes) {
        auto call = callable(handler);
        if (!addBinding(&source, methodId(handler), source.observe(call))) return;
        if constexpr (sizeof...(Args) == 0) {
            if (callNow == CallNow::Yes) call();
        }
    }

    /// Copies `source` into `target`, which must outlive the binding, ahead of the handlers bound to `source`.
    template <class T>
    void bindProperty(Property<T>& target, const Property<T>& source, CallNow callNow = CallNow::Yes) {
        const auto copy = [&target](const T& value) { target.set(value); };
        if (!addBinding(&source, {}, source.observe(copy, CallbackList::Turn::Early))) return;
        if (callNow == CallNow::Yes) copy(source.get());
    }

    /// Ends this scope's bindings to one property or signal.
    template <class Source>
    void unbind(const Source& source) {
        removeBindings(&source);
    }

    /// Ends every binding and kept subscription.
    void unbindAll();

    void keep(Subscription subscription);

    /// Calls once after `seconds`; 0 means at the next timer pass. Keep the result only to stop or replace it.
    template <class Handler>
    Timer after(double seconds, Handler handler) {
        return every(seconds, std::move(handler), 1);
    }

    /// Calls every `seconds` (0: every frame), `count` times. The handler may take a `const fw::Tick&`.
    template <class Handler>
    Timer every(double seconds, Handler handler, int count = Timer::FOREVER) {
        return start(Timer(callable(std::move(handler)), seconds, count));
    }

    /// Calls `handler(dt)` every frame as a scheduler of the current state, before the frame's timers.
    template <class Handler>
    void everyFrame(Handler handler) {
        schedule(makeHandle(std::move(handler)));
    }

    /// A callback to give to someone who may outlive this scope: a dialog, a widget, an action.
    template <class Handler>
    auto makeHandle(Handler handler) {
        return detail::WeakHandler<decltype(callable(std::move(handler)))>{lifetime(), callable(std::move(handler))};
    }

    /// Expires when the scope ends or is reset.
    std::weak_ptr<const void> lifetime() const;

    /// Ends every binding, timer and handle made so far. The scope can be used again, as a recycled list cell needs.
    void resetScope();

    /// As `resetScope`, for good: whatever is asked for afterwards never runs.
    void endScope();
    bool hasEnded() const { return _ended; }

protected:
    /// A member function bound to this object; any other handler as it is.
    template <class Method, class Owner>
    auto callable(Method Owner::*method) {
        static_assert(std::is_base_of_v<Scope, Owner>, "use a lambda: the member's class is not this scope");
        return detail::BoundMethod<Owner, Method Owner::*>{static_cast<Owner*>(this), method};
    }

    template <class F>
    F callable(F handler) {
        return handler;
    }

private:
    /// The bytes of a member function pointer; all zero for a lambda, which has no identity.
    using MethodId = std::array<char, sizeof(void (Scope::*)())>;
    struct Holdings;

    template <class Handler>
    static MethodId methodId([[maybe_unused]] const Handler& handler) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(id.data(), &handler, id.size());
        return id;
    }

    bool addBinding(const void* source, MethodId method, Subscription subscription);
    void removeBindings(const void* source);
    Timer start(Timer timer);
    void schedule(std::function<void(double)> update);
    Holdings& holdings() const;

    mutable std::shared_ptr<Holdings> _holdings;
    bool _ended = false;
};

/// A scope kept as a member only to hold bindings.
using BindList = Scope;

/// A callback that runs `handler` (a member function of `owner`, or a lambda) only while `owner` lives.
/// The owner is a scope or any object that has `weak_from_this`, such as a node.
template <class Owner, class Handler>
auto makeHandle(Owner* owner, Handler handler) {
    constexpr bool isScope = std::is_base_of_v<Scope, Owner>;
    std::weak_ptr<const void> lifetime;
    if constexpr (isScope) {
        lifetime = owner->lifetime();
    } else {
        lifetime = owner->weak_from_this();
    }
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return detail::WeakHandler<detail::BoundMethod<Owner, Handler>>{lifetime, {owner, handler}, !isScope};
    } else {
        return detail::WeakHandler<Handler>{lifetime, std::move(handler), !isScope};
    }
}

}  // namespace fw
