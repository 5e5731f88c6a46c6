// Turns the arguments of a typed lookup, pairs of a row's member and a value, into criteria.
#pragma once

#include <array>

#include "tables/cell.h"
#include "tables/schema.h"

namespace tables::detail {

// The union gives a Row's storage without running its constructor; only addresses in it are used,
// no value is read.
template <class Row, class T>
std::size_t offsetOf(T Row::*column) {
    union Unbuilt {
        Unbuilt() {}
        ~Unbuilt() {}
        Row row;
    } unbuilt;
    return reinterpret_cast<const char*>(&(unbuilt.row.*column)) - reinterpret_cast<const char*>(&unbuilt);
}

// Ends the recursion once the pairs are used up.
template <class Row>
void fill(Criterion*) {}

template <class Row, class T, class Value, class... More>
void fill(Criterion* criterion, T Row::*column, const Value& value, const More&... more) {
    constexpr bool isText = std::is_convertible_v<const Value&, std::string_view>;
    constexpr bool isNumberColumn = std::is_arithmetic_v<T> || std::is_same_v<T, std::optional<int>>;
    // A Cell column may hold either kind, so it takes both a number and a text.
    static_assert(std::is_same_v<T, Cell> || (isText ? std::is_same_v<T, std::string> : isNumberColumn),
                  "look a number column up by a number, and a text column by a text");
    *criterion = {offsetOf(column), Key(value)};
    fill<Row>(criterion + 1, more...);
}

template <class Row, class... Pairs>
auto criteria(const Pairs&... pairs) {
    // Two arguments make one criterion: column, 2, column, 4 gives a list of 2, which fill writes
    // completely.
    std::array<Criterion, sizeof...(Pairs) / 2> list;
    fill<Row>(list.data(), pairs...);
    return list;
}

}  // namespace tables::detail
