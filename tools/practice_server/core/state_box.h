// Holds one value of each type that is asked for, so that a feature keeps state without editing a shared header.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace practice {

class StateBox {
public:
    /// The value is made at first use.
    template <class State>
    State& get() {
        auto& slot = _values[typeid(State)];
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

    void clear() { _values.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> _values;
};

}  // namespace practice
