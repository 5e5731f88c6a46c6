// Calls a handler with as many of the offered arguments as it takes, so that it can ignore what it does not need.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace fw::detail {

template <class F, class Tuple, std::size_t... I>
void callWithFirst(F& handler, Tuple& arguments, std::index_sequence<I...>) {
    if constexpr (std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>) {
        handler(std::get<I>(arguments)...);
    } else if constexpr (sizeof...(I) > 0) {
        callWithFirst(handler, arguments, std::make_index_sequence<sizeof...(I) - 1>());
    } else {
        static_assert(sizeof(F) == 0, "the handler's parameters do not match what it is called with");
    }
}

template <class F, class... Args>
void callHandler(F& handler, Args&... arguments) {
    if constexpr (std::is_invocable_v<F&, Args&...>) {
        handler(arguments...);
    } else if constexpr (std::is_invocable_v<F&> && sizeof...(Args) == 1) {
        handler();
    } else {
        std::tuple<Args&...> all(arguments...);
        callWithFirst(handler, all, std::index_sequence_for<Args...>());
    }
}

/// A member function together with its object.
template <class Object, class Method>
struct BoundMethod {
    Object* object;
    Method method;

    template <class... Args>
    auto operator()(Args&... arguments) const -> decltype((object->*method)(arguments...)) {
        return (object->*method)(arguments...);
    }
};

}  // namespace fw::detail
