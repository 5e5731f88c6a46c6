// The per-feature text files: texts by file name and code, most often a result code of the server.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/runtime.h"

namespace gm::Common {

class NewLang : public fw::Singleton<NewLang> {
public:
    struct Range {
        int from;
        int to;
    };

    /// Nothing when the file has no such code.
    std::optional<std::string> getText(std::string_view file, int code);
    /// A named entry of two numbers, such as a safe zone of the guild battle.
    std::optional<Range> getRange(std::string_view file, std::string_view name);

    /// The whole file, loaded at first use. One that is missing or broken throws, at every call.
    const nlohmann::json& requireFile(std::string_view file);

private:
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> _langList;
};

}  // namespace gm::Common
