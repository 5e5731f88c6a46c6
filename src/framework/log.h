// Aids for a developer at the console. Faults go to `fw::report`, plain lines to `pf::log`.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fw {

struct Log {
    /// Prints the call stack and returns its text. It holds no values, so no secret can be in it.
    static std::string getCallStrack(int maxDeep = 10, int startLevel = 2);
    static void p(int maxDeep = 10, int startLevel = 2) { getCallStrack(maxDeep + 2, startLevel + 1); }

    /// Prints a value as an indented tree and returns that text. Tokens, signatures and chat words are masked.
    static std::string showTable(const nlohmann::json& value, int depth = 4);
    static void t(const nlohmann::json& value, int depth = 4) { showTable(value, depth); }
};

}  // namespace fw
