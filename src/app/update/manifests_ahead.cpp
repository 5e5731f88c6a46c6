#include "app/update/manifests_ahead.h"

#include <utility>

#include "platform/base/error.h"
#include "platform/io/file_system.h"

namespace fw {

ManifestsAhead::ManifestsAhead(const pf::FileSystem& files, std::vector<std::string> names) {
    // Each on a thread of its own, so that the first that the update reads is ready as soon as it can be.
    for (std::string& name : names) {
        _parsing[name] = std::async(std::launch::async, [files, name] {
            Parsed parsed{.text = files.read(name).value_or("")};
            try {
                parsed.manifest = parseManifest(parsed.text);
            } catch (const pf::Error&) {
            }
            return parsed;
        });
    }
}

Manifest ManifestsAhead::parse(const std::string& name, std::string_view text) {
    auto ahead = _parsing.extract(name);
    if (!ahead) return parseManifest(text);
    Parsed parsed = ahead.mapped().get();
    if (parsed.manifest && parsed.text == text) return std::move(*parsed.manifest);
    return parseManifest(text);
}

}  // namespace fw
