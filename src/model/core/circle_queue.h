// A fixed-capacity queue that overwrites its oldest entries once it is full.
#pragma once

#include <utility>
#include <vector>

#include "platform/base/error.h"

namespace gm::DataStructure {

/// Positions count from 1, and the storage holds one more than the capacity.
template <class T>
class CircleQueue {
public:
    explicit CircleQueue(int capacity) : _capacity(capacity) {
        if (capacity <= 0) throw pf::Error("gm.DataStructure.CircleQueue:ctor: Invalid params!");
    }

    void pushback(T data) {
        if (_wrap)
            _array[_end] = std::move(data);
        else
            _array.push_back(std::move(data));
        if (++_end > _capacity) {
            _end = 0;
            _wrap = true;
        }
        if (_wrap) ++_start;
    }

    int getStart() const { return _start; }
    int getEnd() const { return _end; }
    bool isWrap() const { return _wrap; }
    bool isEmpty() const { return !_wrap && _end < _start; }

private:
    int _capacity;
    std::vector<T> _array;
    int _start = 1;
    int _end = 0;
    bool _wrap = false;
};

}  // namespace gm::DataStructure
