/*
 * Cuts a task's script text into steps of an action and an id, keeping the id as text until
 * number() converts it.
 */
#include "model/task/task_script.h"

#include <charconv>

namespace gm {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// An id too large for an int, such as 99999999999, yields nothing.
std::optional<int> ScriptStep::number() const {
    int value = 0;
    const bool fits = std::from_chars(id.data(), id.data() + id.size(), value).ec == std::errc();
    return fits ? std::optional(value) : std::nullopt;
}

// Works outwards from each colon, over letters to the left and digits to the right.
// "plot:4,guide:1001" gives plot with 4 and guide with 1001, while "plot:" gives no step.
std::vector<ScriptStep> ParseScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    for (auto colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
        std::size_t begin = colon;
        while (begin > 0 && isLetter(text[begin - 1])) --begin;
        std::size_t end = colon + 1;
        while (end < text.size() && isDigit(text[end])) ++end;
        const std::string_view action = text.substr(begin, colon - begin);
        const std::string_view id = text.substr(colon + 1, end - colon - 1);
        if (!action.empty() && !id.empty()) steps.push_back({std::string(action), std::string(id)});
    }
    return steps;
}

}  // namespace gm
