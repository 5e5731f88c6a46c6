/*
 * Looks files up by relative name in an ordered list of folders, and writes them into a single
 * one. Reads by name go through `find`, where the first folder that has the file wins; writes,
 * removals and new folders go through `writableFile`, which refuses names that could leave the
 * writable folder. Folder paths are stored absolute and with a closing slash, so a name can simply
 * be appended. The free functions underneath take full paths and do the actual input and output.
 */
#include "platform/io/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/base/error.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

bool writeWhole(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closed even after a short write, and the result of closing counts: buffered bytes may fail
    // to be written only now.
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isSafeRelativePath(std::string_view name) {
    // Finds ".." anywhere, so even a name such as "a..b" is refused.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    // Compared as unsigned, so the bytes of UTF-8 letters, 128 and up, are not taken for control
    // bytes.
    return std::ranges::none_of(name, [](unsigned char byte) { return byte < ' ' || byte == '\\'; });
}

bool opensForReading(const std::string& path) {
    // A folder would open for reading too, so the type is checked first.
    const int descriptor = isFile(path) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (descriptor < 0) return false;
    ::close(descriptor);
    return true;
}

std::optional<std::string> readFile(const std::string& path) {
    std::FILE* file = isFile(path) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!file) return std::nullopt;
    std::string bytes;
    // Reserved whole: the bytes of a table or a picture may stay in memory, and growing leaves up to half unused.
    std::error_code unknownSize;
    const auto size = fs::file_size(path, unknownSize);
    if (!unknownSize) bytes.reserve(size);
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The draft lies in the same folder, as a rename cannot cross file systems, and the process id
    // keeps two programs apart: process 42 writes "a.txt" through "a.txt.42.part".
    const std::string draft = path + "." + std::to_string(getpid()) + ".part";
    if (writeWhole(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    return false;
}

OpenFile::OpenFile(const std::string& path) : _path(path), _descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (_descriptor < 0 || fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // A constructor that throws runs no destructor, so the descriptor is closed by hand.
        if (_descriptor >= 0) ::close(_descriptor);
        throw Error("cannot open " + path);
    }
    _size = static_cast<std::size_t>(status.st_size);
}

OpenFile::~OpenFile() {
    ::close(_descriptor);
}

std::string OpenFile::read(std::size_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        // May return less than asked: of 10 bytes, 6 may come first, and the next round asks for 4
        // at `offset` + 6. It leaves the file position alone, so reads do not disturb each other.
        const ssize_t count = ::pread(_descriptor, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw Error("cannot read " + _path);
        if (count == 0) throw Error(_path + " is shorter than when it was opened");
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

std::string executableFolder() {
    return withSlash(fs::read_symlink("/proc/self/exe").parent_path());
}

std::string packFolder() {
    // From "/opt/game/bin/" this makes "/opt/game/pack/"; the ".." is resolved in the text alone,
    // without asking the disk.
    return fs::path(executableFolder() + "../pack/").lexically_normal();
}

FileSystem::FileSystem(std::string writableFolder, std::vector<std::string> searchPaths)
    : _writablePath(withSlash(fs::absolute(std::move(writableFolder)))) {
    for (auto& folder : searchPaths) addSearchPath(std::move(folder));
}

FileSystem FileSystem::forPack(const std::string& writableFolder, const std::string& pack) {
    return {writableFolder, {writableFolder, withSlash(writableFolder) + "res", pack, withSlash(pack) + "res"}};
}

void FileSystem::addSearchPath(std::string folder, bool first) {
    _searchPaths.insert(first ? _searchPaths.begin() : _searchPaths.end(), withSlash(fs::absolute(std::move(folder))));
}

std::optional<std::string> FileSystem::find(std::string_view name) const {
    if (name.starts_with(_writablePath)) {
        auto path = writableFile(name);
        return path && isFile(*path) ? path : std::nullopt;
    }
    if (!isSafeRelativePath(name)) return std::nullopt;
    for (std::string path : _searchPaths) {
        if (isFile(path.append(name))) return path;
    }
    return std::nullopt;
}

std::optional<std::string> FileSystem::read(std::string_view name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

std::string FileSystem::require(std::string_view name) const {
    auto bytes = read(name);
    if (!bytes) throw Error("missing file: " + std::string(name));
    return std::move(*bytes);
}

std::optional<std::string> FileSystem::readWritten(std::string_view name) const {
    const auto path = writableFile(name);
    return path ? readFile(*path) : std::nullopt;
}

bool FileSystem::write(std::string_view name, std::string_view bytes) const {
    const auto path = writableFile(name);
    return path && writeFileAtomically(*path, bytes);
}

bool FileSystem::remove(std::string_view name) const {
    const auto path = writableFile(name);
    if (!path) return false;
    std::error_code failure;
    // A file that was not there is no error, so this also reports success.
    fs::remove(*path, failure);
    return !failure;
}

bool FileSystem::makeFolder(std::string_view name) const {
    const auto path = writableFile(name);
    if (!path) return false;
    std::error_code failure;
    fs::create_directories(*path, failure);
    return !failure;
}

std::optional<std::string> FileSystem::writableFile(std::string_view name) const {
    // Takes full and relative names alike: with "/data/" as the folder, "/data/save/a" and
    // "save/a" both give "/data/save/a". The bare folder leaves an empty name and is refused.
    if (name.starts_with(_writablePath)) name.remove_prefix(_writablePath.size());
    if (!isSafeRelativePath(name)) return std::nullopt;
    return _writablePath + std::string(name);
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "starmist-XXXXXX") {
    if (!mkdtemp(_path.data())) throw Error("cannot make the temporary folder " + _path);
    // Added only now, since `mkdtemp` needs the X's at the end of the name it fills in.
    _path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Errors go into a code, since a throw from a destructor would end the program.
    fs::remove_all(_path, ignored);
}

}  // namespace pf
