// The two text forms of the resource update: a digest file, and a manifest of paths with their digests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// Relative path to MD5, in byte order of the paths.
using Manifest = std::map<std::string, std::string>;

/// Throws an Error that names the line of a malformed entry, or of a path that could leave the game's folder.
Manifest parseManifest(std::string_view text);
std::string formatManifest(const Manifest& manifest);

std::optional<std::string> parseDigestFile(std::string_view text);
std::string formatDigestFile(const std::string& digest);

}  // namespace fw
