// Manifests parsed on another thread while the update's first answer is on its way. A launch that finds nothing to
// update parses the two that the last update left, which takes longer than that answer takes to come.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/update/manifest.h"

namespace pf {
class FileSystem;
}

namespace fw {

class ManifestsAhead {
public:
    /// Starts reading and parsing the files. Ending waits for the threads.
    ManifestsAhead(const pf::FileSystem& files, std::vector<std::string> names);

    /// What `parseManifest` gives for the text: taken from the parse ahead, once, when that parse read the same text.
    Manifest parse(const std::string& name, std::string_view text);

private:
    struct Parsed {
        std::string text;
        /// Absent when the text is no manifest: parsing it again then names the fault.
        std::optional<Manifest> manifest;
    };

    std::map<std::string, std::future<Parsed>> _parsing;
};

}  // namespace fw
