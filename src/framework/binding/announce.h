// For values that observers must hear of each time they arrive, such as a list rebuilt from an answer.
#pragma once

#include <type_traits>

#include "framework/binding/property.h"

namespace fw {

/// Stores the value and tells the observers, even when it equals the one held.
template <class T>
void announce(Property<T>& property, std::type_identity_t<T> value) {
    property.edit() = std::move(value);
    property.notify();
}

}  // namespace fw
