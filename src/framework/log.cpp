/*
 * Renders the call stack or a JSON value as text, writes it to the console log between banner
 * lines and returns the text without the opening banner. The tree printer recurses through objects
 * and arrays, using the indent both for layout and as its depth counter.
 */
#include "framework/log.h"

#include <execinfo.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "framework/util/lists.h"
#include "platform/base/log.h"

namespace fw {

namespace {

constexpr std::array<std::string_view, 7> MASKED_KEYS = {"token",   "sign", "signature", "password",
                                                         "content", "msg",  "text"};

std::string textOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void appendTree(std::string& text, const nlohmann::json& record, const std::string& indent, int depth) {
    // The indent gains one tab per level, so its length is the depth. With `depth` 4 the root and
    // four nested levels print, and a fifth gives the notice instead.
    if (std::ssize(indent) > depth) {
        text += indent + "超过递归深度， 停止打印\n";
        return;
    }
    text += indent + "{\n";
    int position = 0;
    for (const auto& member : record.items()) {
        const std::string key = record.is_array() ? std::to_string(++position) : member.key();
        // Tested before recursing, so an object or array under a masked key is replaced whole by
        // `***`.
        const bool masked = contains(MASKED_KEYS, key);
        if (member.value().is_structured() && !masked) {
            text += indent + (record.is_array() ? '[' + key + ']' : key) + " = \n";
            appendTree(text, member.value(), indent + '\t', depth);
        } else {
            text += fmt::format("{}{:<15} = {},\n", indent, key, masked ? "***" : textOf(member.value()));
        }
    }
    text += indent + "},\n";
}

}  // namespace

std::string Log::getCallStrack(int maxDeep, int startLevel) {
    std::vector<void*> frames(std::max(maxDeep, 1));
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // `backtrace_symbols` returns one allocated block, so a single `free` releases all names; on
    // null the loop prints no frames.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string text;
    // Levels count from 1, and level 1 is this function itself, so the default of 2 starts at its
    // caller.
    for (int level = std::max(startLevel, 1); names && level <= count; ++level) {
        text += fmt::format("[ level : {:<4}]  {}\n", level, names.get()[level - 1]);
    }
    pf::log("Log", "================= start fw.Log:p() ===================== \n" + text +
                       "================= end fw.Log:p() =====================\n");
    return text;
}

std::string Log::showTable(const nlohmann::json& value, int depth) {
    std::string text;
    if (value.is_structured()) {
        appendTree(text, value, "", depth);
    } else {
        text = fmt::format("{} : {}", value.type_name(), textOf(value));
    }
    pf::log("Log", "================= fw.Log:t() =====================\n" + text);
    return text;
}

}  // namespace fw
