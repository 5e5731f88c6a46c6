#include "platform/io/first_sound.h"

#include <filesystem>

namespace pf {
namespace {

namespace fs = std::filesystem;

/// A link on the way could move a file from outside the folder, or into it.
bool passesThroughLink(const std::string& folder, const std::string& name) {
    fs::path path = folder;
    for (const auto& part : fs::path(name)) {
        path /= part;
        std::error_code ignored;
        if (fs::is_symlink(path, ignored)) return true;
    }
    return false;
}

bool hasOtherCopy(const FileSystem& files, std::string_view name, const std::string& path) {
    for (const std::string& folder : files.searchPaths()) {
        const std::string copy = folder + std::string(name);
        if (copy != path && isFile(copy)) return true;
    }
    return false;
}

}  // namespace

bool setAside(const FileSystem& files, std::string_view name, const std::string& path, std::string_view why) {
    const std::string& home = files.writablePath();
    if (!path.starts_with(home) || !hasOtherCopy(files, name, path)) return false;
    const std::string inHome = path.substr(home.size());
    const std::string aside = SET_ASIDE_FOLDER + inHome;
    if (!isSafeRelativePath(inHome) || inHome.starts_with(SET_ASIDE_FOLDER) || passesThroughLink(home, inHome) ||
        passesThroughLink(home, aside)) {
        return false;
    }
    std::error_code error;
    fs::create_directories(fs::path(home + aside).parent_path(), error);
    if (!error) fs::rename(path, home + aside, error);
    if (error) return false;
    report("set aside the damaged " + inHome + ", which the next update fetches again: " + std::string(why));
    return true;
}

std::string readWhole(const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) throw Error("cannot read " + path);
    return std::move(*bytes);
}

}  // namespace pf
