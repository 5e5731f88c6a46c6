// Evaluates the arithmetic of the tables' power formulas.
#pragma once

#include <string_view>

namespace tables {

/// The value of an expression of numbers, + - * / and parentheses. Anything else, or a division by zero, throws.
double evaluateArithmetic(std::string_view expression);

}  // namespace tables
