/*
 * Keeps two indexes of one set of files, by name and by age, along with the sum of their sizes,
 * and changes all three only through note and forget. A write stores the file, notes it, advances
 * the walk over what the folder already held, then trims from the oldest end. Trimming deletes
 * through remove, so the link check and the bookkeeping hold for evicted files too.
 */
#include "platform/io/folder_bound.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/io/file_system.h"
#include "platform/io/own_folders.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

/// In the files' own reckoning, since 1970.
std::int64_t nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

BoundedFolder::BoundedFolder(std::string root, std::string folder, std::string extension, std::uintmax_t mostBytes)
    : _root(std::move(root)),
      _folder(std::move(folder)),
      _extension(std::move(extension)),
      _mostBytes(mostBytes),
      _made(nanosecondsNow()) {
    // Paths are built by plain concatenation, so both parts need a closing slash.
    if (!_root.ends_with('/')) _root += '/';
    if (!_folder.ends_with('/')) _folder += '/';
}

std::optional<std::vector<std::string>> BoundedFolder::write(const std::string& name, std::string_view bytes) {
    if (reachesOutside(name) || !writeFileAtomically(_root + _folder + name, bytes)) return std::nullopt;
    // Noted before the walk goes on, so that the walk finds the name known and keeps this date.
    note(name, bytes.size(), nanosecondsNow());
    walkOn();
    return trim(name);
}

bool BoundedFolder::remove(const std::string& name) {
    if (reachesOutside(name)) return false;
    std::error_code error;
    // A file that is already missing sets no error, so it is forgotten and counts as gone.
    fs::remove(_root + _folder + name, error);
    if (error) return false;
    forget(name);
    return true;
}

bool BoundedFolder::reachesOutside(std::string_view name) const {
    return !isSafeRelativePath(name) || passesThroughLink(_root, _folder + std::string(name));
}

void BoundedFolder::walkOn() {
    if (_walked) return;
    const fs::path folder = _root + _folder;
    std::error_code error;
    if (!_walk) _walk.emplace(folder, fs::directory_options::skip_permission_denied, error);
    auto& entry = *_walk;
    // Folders and files of other extensions use up the slice too: 2,500 entries take three writes.
    for (int looked = 0; !error && entry != fs::end(entry) && looked < WALK_SLICE; entry.increment(error), ++looked) {
        // One look at each file. A link takes no room here, and removing it would mend nothing. A file written since
        // the walk began is known already.
        struct stat status {};
        if (entry->path().extension() != _extension || lstat(entry->path().c_str(), &status) != 0) continue;
        // The key must equal the name that write and remove are given, so deeper files keep their
        // subfolder.
        const fs::path name = entry.depth() == 0 ? entry->path().filename() : entry->path().lexically_relative(folder);
        if (!S_ISREG(status.st_mode) || _files.contains(name.generic_string())) continue;
        const std::int64_t written = std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
        note(name.generic_string(), std::uintmax_t(status.st_size), std::min(written, _made));
    }
    if (error || entry == fs::end(entry)) {
        _walked = true;
        _walk.reset();
    }
}

void BoundedFolder::note(const std::string& name, std::uintmax_t size, std::int64_t written) {
    forget(name);
    // The counter keeps ages distinct, so two files of equal date both get a place in _byAge.
    const Age age{written, ++_written};
    _files.emplace(name, Stored{size, age});
    _byAge.emplace(age, name);
    _bytes += size;
}

void BoundedFolder::forget(const std::string& name) {
    const auto known = _files.find(name);
    if (known == _files.end()) return;
    _bytes -= known->second.size;
    _byAge.erase(known->second.age);
    _files.erase(known);
}

std::vector<std::string> BoundedFolder::trim(const std::string& kept) {
    std::vector<std::string> removed;
    for (auto oldest = _byAge.begin(); _bytes > _mostBytes && oldest != _byAge.end();) {
        // The name is copied and the iterator moved on first, because remove erases this entry.
        // The file just written stays even when it alone exceeds the bound.
        const std::string name = oldest++->second;
        if (name != kept && remove(name)) removed.push_back(name);
    }
    return removed;
}

}  // namespace pf
