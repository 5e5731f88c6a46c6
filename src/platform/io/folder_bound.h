// Keeps a folder of files that peers send, such as voices and head pictures, within a size: the oldest go first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace pf {

/// Removes the least recently written files of `folder` and its subfolders whose names end in `extension`, until
/// those left take at most `mostBytes`. Answers the files it removed.
std::vector<std::filesystem::path> trimOldestFiles(const std::filesystem::path& folder, std::string_view extension,
                                                   std::uintmax_t mostBytes);

}  // namespace pf
