// Loads a file through the search paths, and mends a damaged copy in the writable folder by setting it aside.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/error.h"
#include "platform/io/file_system.h"

namespace pf {

/// Where a damaged file of the writable folder goes, under its own name, until the next update fetches it again.
inline constexpr char SET_ASIDE_FOLDER[] = "set_aside/";

/// Moves the file of that name, found at a full path in the writable folder, into the set-aside folder, and reports
/// why; whatever stands where that folder should be makes way. When the file cannot be moved it is removed instead.
/// False, and nothing moved, for a file outside the writable folder or reached through a link, one that can be
/// neither moved nor removed, or one of which no other search path holds a copy: setting that aside would mend
/// nothing.
bool setAside(const FileSystem& files, std::string_view name, const std::string& path, std::string_view why);

/// Hands the full path of the first file of that name to `load`, which throws when the file does not load.
/// A damaged copy in the writable folder is set aside and the next search path's copy is tried, so that the pack's
/// own copy serves until the update fetches the file again. Throws the fault when no other copy can be tried.
template <class Load>
auto loadFirstSound(const FileSystem& files, std::string_view name, Load&& load) {
    while (true) {
        const auto path = files.find(name);
        if (!path) throw Error("missing file: " + std::string(name));
        try {
            return load(*path);
        } catch (const std::exception& fault) {
            if (!setAside(files, name, *path, fault.what())) throw;
        }
    }
}

/// The whole file at a full path; throws when it cannot be read.
std::string readWhole(const std::string& path);

}  // namespace pf
