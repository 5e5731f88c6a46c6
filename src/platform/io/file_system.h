// The game's files: read through search paths, written whole into one writable folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

/// Whether a name stays inside the folder it is joined to: not empty, not absolute, no "..", backslash or control byte.
bool isSafeRelativePath(std::string_view name);

/// Whether a full path names a regular file, or a link to one.
bool isFile(const std::string& path);
/// Whether the file at a full path opens for reading, as `readFile` opens it; nothing is read.
bool opensForReading(const std::string& path);
/// The whole content of the file at a full path.
std::optional<std::string> readFile(const std::string& path);
/// Writes beside the path and renames, so that it holds the old bytes or the new, never a part. Makes the folders.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// A file held open, to read parts of it later: they come from the same file even once another has been written in
/// its place, as updates write theirs.
class OpenFile {
public:
    /// Throws when the file cannot be opened.
    explicit OpenFile(const std::string& path);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Its size when it was opened.
    std::size_t size() const { return _size; }
    /// The `size` bytes from `offset`; throws when they cannot be read, or the file no longer holds them all.
    std::string read(std::size_t offset, std::size_t size) const;

private:
    std::string _path;
    int _descriptor;
    std::size_t _size = 0;
};

/// The folder of the running program, and the starter pack that the build puts next to that folder.
std::string executableFolder();
std::string packFolder();

class FileSystem {
public:
    /// Names are looked up in each search path in turn.
    FileSystem(std::string writableFolder, std::vector<std::string> searchPaths);
    /// The usual order: the writable folder and its "res", then the pack and its "res". Scripts and message schemas
    /// are built into the program, so no folder of theirs is searched, and tables are found under "tables/".
    static FileSystem forPack(const std::string& writableFolder, const std::string& pack = packFolder());

    /// Ends in a slash.
    const std::string& writablePath() const { return _writablePath; }
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }
    void addSearchPath(std::string folder, bool first = false);

    /// The full path of the first file of that name. A full path inside the writable folder finds itself; any other
    /// name that could leave the search paths finds nothing.
    std::optional<std::string> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;
    /// Like read, but throws an Error that names a missing file.
    std::string require(std::string_view name) const;

    // These take a name inside the writable folder, and refuse any that could leave it.
    std::optional<std::string> readWritten(std::string_view name) const;
    bool write(std::string_view name, std::string_view bytes) const;
    /// True when the file is gone afterwards.
    bool remove(std::string_view name) const;
    bool makeFolder(std::string_view name) const;

private:
    std::optional<std::string> writableFile(std::string_view name) const;

    std::string _writablePath;
    std::vector<std::string> _searchPaths;
};

/// A new empty folder that is deleted, with all in it, when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in a slash.
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace pf
