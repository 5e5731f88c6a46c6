// Keeps idle objects by key for reuse, and drops them all once a minute.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime.h"
#include "framework/timer/timer.h"
#include "framework/util/lists.h"

namespace fw {

/// One pool a type: `ObjectPool<Label>::getInstance()`.
template <class T>
class ObjectPool : public Singleton<ObjectPool<T>> {
public:
    static constexpr double COLLECT_INTERVAL = 60;

    /// The object given back last under the key, or null.
    std::shared_ptr<T> getObject(const std::string& key) {
        _collector.fire();
        return pop(_idle[key]).value_or(nullptr);
    }

    void freeObject(const std::string& key, std::shared_ptr<T> object) {
        if (object && !contains(_idle[key], object)) _idle[key].push_back(std::move(object));
    }

private:
    std::map<std::string, std::vector<std::shared_ptr<T>>> _idle;
    Timer _collector{[this] { _idle.clear(); }, COLLECT_INTERVAL};
};

}  // namespace fw
