#include "app/update/manifests_ahead.h"

#include <utility>

#include "platform/base/error.h"
#include "platform/io/file_system.h"

namespace fw {

ManifestsAhead::ManifestsAhead(const pf::FileSystem& files, std::vector<std::string> names)
    : _parsing(std::async(std::launch::async, [files, names = std::move(names)] {
          std::map<std::string, Parsed> parsed;
          for (const std::string& name : names) {
              Parsed& entry = parsed[name];
              entry.text = files.read(name).value_or("");
              try {
                  entry.manifest = parseManifest(entry.text);
              } catch (const pf::Error&) {
              }
          }
          return parsed;
      })) {}

Manifest ManifestsAhead::parse(const std::string& name, std::string_view text) {
    if (_parsing.valid()) _parsed = _parsing.get();
    const auto ahead = _parsed.extract(name);
    if (ahead && ahead.mapped().manifest && ahead.mapped().text == text) return std::move(*ahead.mapped().manifest);
    return parseManifest(text);
}

}  // namespace fw
