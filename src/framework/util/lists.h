// List operations that the standard library lacks or does differently. Positions count from 1.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace fw {

/// The position of the first element equal to `value`; -1 when there is none.
template <class List, class T>
int indexOf(const List& list, const T& value) {
    int position = 1;
    for (const auto& element : list) {
        if (element == value) return position;
        ++position;
    }
    return -1;
}

template <class List, class T>
bool contains(const List& list, const T& value) {
    return indexOf(list, value) != -1;
}

/// The element at `position`, or null: the way to index with a number that came from a server or a table.
template <class List>
auto elementAt(List& list, std::int64_t position) -> decltype(&*std::begin(list)) {
    if (position < 1 || position > static_cast<std::int64_t>(std::size(list))) return nullptr;
    return &*std::next(std::begin(list), position - 1);
}

/// Takes out the element at `position`, if there is one.
template <class List>
std::optional<typename List::value_type> removeAt(List& list, std::int64_t position) {
    if (!elementAt(list, position)) return std::nullopt;
    const auto found = std::next(list.begin(), position - 1);
    std::optional<typename List::value_type> element(std::move(*found));
    list.erase(found);
    return element;
}

/// Removes only the first element equal to `value`.
template <class List, class T>
bool removeFirst(List& list, const T& value) {
    return removeAt(list, indexOf(list, value)).has_value();
}

/// Takes out the first element, if there is one.
template <class List>
auto shift(List& list) {
    return removeAt(list, 1);
}

/// Takes out the last element, if there is one.
template <class List>
auto pop(List& list) {
    return removeAt(list, static_cast<std::int64_t>(list.size()));
}

/// The elements from `from` to `to`, both included, as far as they exist.
template <class T>
std::vector<T> slice(const std::vector<T>& list, int from, int to) {
    const int first = from < 1 ? 1 : from;
    const int last = to > std::ssize(list) ? static_cast<int>(list.size()) : to;
    if (last < first) return {};
    return {list.begin() + (first - 1), list.begin() + last};
}

}  // namespace fw
