// Makes the newest living object of a class reachable from anywhere, for the few objects that own everything else.
#pragma once

#include <utility>

#include "platform/base/error.h"

namespace pf {

/// Derive as `class Engine : public Current<Engine>`. Objects must be destroyed in the reverse order of their making.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    /// Throws when none exists.
    static T& current() {
        if (!slot()) throw Error("a service was used while its owner does not exist");
        return static_cast<T&>(*slot());
    }
    static T* currentOrNull() { return static_cast<T*>(slot()); }

protected:
    Current() : _previous(std::exchange(slot(), this)) {}
    ~Current() { slot() = _previous; }

private:
    static Current*& slot() {
        static Current* newest = nullptr;
        return newest;
    }

    Current* _previous;
};

}  // namespace pf
