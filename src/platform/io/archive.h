// Reads zip archives that come from outside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

inline constexpr size_t MOST_UNPACKED_BYTES = size_t{256} << 20;

/// The files of an archive, without its folders. Throws an Error, and gives nothing, when the archive is damaged,
/// unpacks to more than `mostBytes`, or holds a link or a name that could leave the folder it is unpacked into.
std::vector<ArchiveEntry> readArchive(std::string_view bytes, size_t mostBytes = MOST_UNPACKED_BYTES);

}  // namespace pf
