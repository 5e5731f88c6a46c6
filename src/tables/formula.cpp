/*
 * Evaluates an expression in one pass, without building a tree. A sum is made of products and a
 * product of factors, so * and / bind tighter than + and -; a bracket starts a new sum inside a
 * factor. The methods share `_rest`, the part not yet read, and the first mismatch throws.
 */
#include "tables/formula.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/error.h"

namespace tables {
namespace {

class Parser {
public:
    explicit Parser(std::string_view expression) : _expression(expression), _rest(expression) {}

    double evaluate() {
        const double value = sum();
        skipBlanks();
        // Catches leftovers, as in "2 3", and results that overflowed to infinity.
        if (!_rest.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    static constexpr int MAX_DEPTH = 64;

    double sum() {
        double value = product();
        // Working from left to right makes 8-3-2 give 3, not 7.
        while (true) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= divisor();
            else
                return value;
        }
    }

    double divisor() {
        const double value = factor();
        // The final check for a finite value would miss some of these: 1/(1/0) would end as 0.
        if (value == 0) fail();
        return value;
    }

    double factor() {
        // Brackets and minus signs both recurse through here, so this limit bounds the stack for
        // input such as a long run of "(".
        if (++_depth > MAX_DEPTH) fail();
        // The failed takes have already skipped the blanks, which from_chars in number would not
        // accept.
        const double value = take('-') ? -factor() : take('(') ? bracket() : number();
        --_depth;
        return value;
    }

    double bracket() {
        const double value = sum();
        if (!take(')')) fail();
        return value;
    }

    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc{}) fail();
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    bool take(char symbol) {
        skipBlanks();
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void skipBlanks() {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    }

    [[noreturn]] void fail() const { throw pf::Error("bad arithmetic expression: " + std::string(_expression)); }

    std::string_view _expression;
    std::string_view _rest;
    int _depth = 0;
};

}  // namespace

double evaluateArithmetic(std::string_view expression) {
    return Parser(expression).evaluate();
}

}  // namespace tables
