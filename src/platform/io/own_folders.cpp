/*
 * Walks a relative name one part at a time beneath a folder, asking at each step about the entry
 * itself, not about what a link there leads to.
 */
#include "platform/io/own_folders.h"

#include <filesystem>

namespace pf {

namespace fs = std::filesystem;

bool passesThroughLink(const std::string& folder, std::string_view name) {
    fs::path path = folder;
    for (const auto& part : fs::path(name)) {
        path /= part;
        std::error_code ignored;
        if (fs::is_symlink(path, ignored)) return true;
    }
    return false;
}

bool makeOwnFolder(const std::string& folder, std::string_view name) {
    std::error_code missing;
    fs::create_directories(folder, missing);
    fs::path path = folder;
    for (const auto& part : fs::path(name).relative_path()) {
        if (part.empty()) continue;
        path /= part;
        std::error_code error;
        // A link to a folder reads as a link here, so it is replaced below, not entered.
        const fs::file_status status = fs::symlink_status(path, error);
        if (status.type() == fs::file_type::directory) {
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
            continue;
        }
        // A failed removal needs no check of its own: create_directory then fails on what still
        // stands there.
        if (status.type() != fs::file_type::not_found) fs::remove(path, error);
        if (!fs::create_directory(path, error) || error) return false;
    }
    return true;
}

}  // namespace pf
