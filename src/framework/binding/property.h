// Values and notices that others can follow. Observers usually attach through `Scope::bind`.
#pragma once

#include <concepts>
#include <tuple>
#include <utility>

#include "framework/binding/invoke.h"
#include "framework/binding/subscription.h"

namespace fw {

/// Whether a new binding also calls its handler at once.
enum class CallNow { No, Yes };

namespace detail {

// Containers claim to be comparable whatever they hold, so look inside them.
template <class T>
constexpr bool canCompare() {
    if constexpr (!std::equality_comparable<T>) {
        return false;
    } else if constexpr (requires { typename T::mapped_type; }) {
        return canCompare<typename T::mapped_type>();
    } else if constexpr (requires { typename T::value_type; }) {
        return canCompare<typename T::value_type>();
    } else {
        return true;
    }
}

}  // namespace detail

/// A value that tells its observers when it changes. An equal write is dropped; a type without `==` always announces.
/// Read it with `level()` or `level.get()`, write it with `level = 3`. Copies take the value, not the observers.
template <class T>
class Property {
public:
    Property() = default;
    Property(T value) : _value(std::move(value)) {}
    Property(const Property&) = default;
    Property(Property&&) = default;

    Property& operator=(const Property& other) { return *this = other._value; }

    template <class U = T>
        requires std::convertible_to<U, T> && (!std::same_as<std::remove_cvref_t<U>, Property>)
    Property& operator=(U&& value) {
        set(std::forward<U>(value));
        return *this;
    }

    Property& operator+=(const T& amount) { return *this = _value + amount; }
    Property& operator-=(const T& amount) { return *this = _value - amount; }

    const T& get() const { return _value; }
    const T& operator()() const { return _value; }
    operator const T&() const { return _value; }
    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

    void set(T value) {
        if constexpr (detail::canCompare<T>()) {
            if (_value == value) return;
        }
        _value = std::move(value);
        notify();
    }

    /// The value itself, to change without a word; call `notify` when the change is whole.
    T& edit() { return _value; }

    void notify() const { _observers.call(&_value); }

    /// Calls `handler(value)` or `handler()` at every change, while the subscription is kept.
    template <class F>
    Subscription observe(F handler, CallbackList::Turn turn = CallbackList::Turn::Normal) const {
        return _observers.add(
            [handler = std::move(handler)](const void* value) mutable {
                detail::callHandler(handler, *static_cast<const T*>(value));
            },
            turn);
    }

private:
    T _value{};
    mutable CallbackList _observers;
};

namespace detail {

/// Wraps a handler for a `CallbackList` that is called with a `Tuple`.
template <class Tuple, class F>
CallbackList::Callback unpacking(F handler) {
    return [handler = std::move(handler)](const void* arguments) mutable {
        std::apply([&](auto&... each) { callHandler(handler, each...); }, *static_cast<const Tuple*>(arguments));
    };
}

}  // namespace detail

/// A notice that keeps no value: `Signal<>` says that something changed, `Signal<int>` also says what.
template <class... Args>
class Signal {
public:
    void notify(const Args&... arguments) const {
        const std::tuple<const Args&...> all(arguments...);
        _observers.call(&all);
    }

    template <class F>
    Subscription observe(F handler) const {
        return _observers.add(detail::unpacking<std::tuple<const Args&...>>(std::move(handler)));
    }

private:
    mutable CallbackList _observers;
};

}  // namespace fw
