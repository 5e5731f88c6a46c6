// Keeps a folder of files that peers send, such as voices and head pictures, within a size: the oldest go first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

/// A folder of the client's own, such as one in the writable folder, whose files of one extension take at most a number
/// of bytes: the least recently written go first. It writes and deletes nothing through a link. The files that were
/// there before are found by a walk that looks at a share of them at each write, once; then the sum is kept as files
/// are written and removed here, so that a write costs about the same however many files the folder holds. Until the
/// walk is over, the files it has not reached yet are not counted. A file dated in the future is taken as written
/// when this object was made, before every file written here.
class BoundedFolder {
public:
    /// `folder` is a name inside `root`, such as "head"; files are named inside `folder`.
    BoundedFolder(std::string root, std::string folder, std::string extension, std::uintmax_t mostBytes);

    /// Writes the file whole, then lets the least recently written go until the rest fit. Answers the names of those
    /// that went, or nothing when the file was not written: through a link, or when it could not be.
    std::optional<std::vector<std::string>> write(const std::string& name, std::string_view bytes);
    /// True when the file is gone afterwards; a file reached through a link stays.
    bool remove(const std::string& name);
    /// What the files known so far take: those written here, and those that the walk has seen and that are still there.
    std::uintmax_t bytes() const { return _bytes; }

private:
    /// When it was written, in nanoseconds since 1970, and the order in which it was noted.
    using Age = std::pair<std::int64_t, std::uint64_t>;
    struct Stored {
        std::uintmax_t size;
        Age age;
    };

    /// The files of the folder that one write looks at: a few milliseconds of a frame on a slow disk.
    static constexpr int WALK_SLICE = 1000;

    bool reachesOutside(std::string_view name) const;
    /// Looks at the next share of the files that the folder held, until all have been seen.
    void walkOn();
    void note(const std::string& name, std::uintmax_t size, std::int64_t written);
    void forget(const std::string& name);
    std::vector<std::string> trim(const std::string& kept);

    std::string _root;
    std::string _folder;
    std::string _extension;
    std::uintmax_t _mostBytes;
    const std::int64_t _made;
    std::optional<std::filesystem::recursive_directory_iterator> _walk;
    bool _walked = false;
    std::uintmax_t _bytes = 0;
    std::uint64_t _written = 0;
    /// Ordered rather than hashed: a hash grown in one frame would stop that frame for all the files it holds.
    std::map<std::string, Stored> _files;
    /// The oldest first; written files of equal date in the order they were noted.
    std::map<Age, std::string> _byAge;
};

}  // namespace pf
