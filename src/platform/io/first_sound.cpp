#include "platform/io/first_sound.h"

#include <filesystem>

#include "platform/io/own_folders.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

bool hasOtherCopy(const FileSystem& files, std::string_view name, const std::string& path) {
    for (const std::string& folder : files.searchPaths()) {
        const std::string copy = folder + std::string(name);
        if (copy != path && isFile(copy)) return true;
    }
    return false;
}

/// The set-aside folder is the client's own: whatever stands in its way goes, so that neither a damaged disk nor a
/// hostile update can keep a damaged file in place.
bool moveAside(const std::string& home, const std::string& inHome) {
    const std::string aside = SET_ASIDE_FOLDER + inHome;
    if (!makeOwnFolder(home, fs::path(aside).parent_path().string())) return false;
    std::error_code error;
    fs::rename(home + inHome, home + aside, error);
    return !error;
}

}  // namespace

bool setAside(const FileSystem& files, std::string_view name, const std::string& path, std::string_view why) {
    const std::string& home = files.writablePath();
    if (!path.starts_with(home) || !hasOtherCopy(files, name, path)) return false;
    const std::string inHome = path.substr(home.size());
    if (!isSafeRelativePath(inHome) || inHome.starts_with(SET_ASIDE_FOLDER) || passesThroughLink(home, inHome)) {
        return false;
    }
    std::string done = "set aside";
    if (!moveAside(home, inHome)) {
        // The damaged file then goes without a copy: the update finds it missing and fetches it again all the same.
        std::error_code error;
        if (!fs::remove(path, error)) return false;
        done = "removed";
    }
    report(done + " the damaged " + inHome + ", which the next update fetches again: " + std::string(why));
    return true;
}

std::string readWhole(const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) throw Error("cannot read " + path);
    return std::move(*bytes);
}

}  // namespace pf
