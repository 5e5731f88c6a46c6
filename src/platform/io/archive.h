// Reads zip archives that come from outside.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace pf {

/// What one kind of archive can need. An archive beyond them is refused whole.
struct ArchiveLimits {
    std::size_t mostEntries = 0;
    std::uint64_t mostBytes = 0;  ///< unpacked, all entries together
};

/// An archive whose entries have all been checked before anything comes out of it. Opening throws an Error when the
/// archive is damaged, holds more entries or declares more bytes than its limits, or holds a link or a name that
/// could leave the folder it is unpacked into. Unpacking counts what really comes out, since a declared size may lie.
class Archive {
public:
    /// The file at a full path, read as it is unpacked.
    static Archive openFile(const std::string& path, ArchiveLimits limits);
    /// Bytes in memory, which must outlive the archive.
    static Archive openBytes(std::string_view bytes, ArchiveLimits limits);
    Archive(Archive&&) noexcept;
    ~Archive();

    /// The names of its files, without its folders, in stored order.
    const std::vector<std::string>& names() const { return _names; }
    /// Hands the file at that place of `names()` to `write` a block at a time; throws when it is damaged or passes
    /// the limit of bytes.
    void unpack(std::size_t file, const std::function<void(std::string_view block)>& write);

private:
    struct Discard {
        void operator()(zip* archive) const;
    };
    Archive(zip* archive, ArchiveLimits limits);

    std::unique_ptr<zip, Discard> _archive;
    ArchiveLimits _limits;
    std::vector<std::string> _names;
    std::vector<std::uint64_t> _indexes;
    std::uint64_t _unpacked = 0;
};

struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

/// All the files of an archive in memory, for small ones.
std::vector<ArchiveEntry> readArchive(std::string_view bytes, ArchiveLimits limits);

}  // namespace pf
