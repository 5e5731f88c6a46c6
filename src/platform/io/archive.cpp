/*
 * Opens a zip archive from a file or from memory and refuses it as a whole, before anything is
 * unpacked, if an entry breaks the rules. Both ways of opening end in the private constructor,
 * which checks the entries and fills two parallel lists, the names and their indexes in the
 * archive. `unpack` then uses a place in those lists to stream one file, and adds to a byte count
 * that all calls on the archive share.
 */
#include "platform/io/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/base/error.h"
#include "platform/base/shared_library.h"
#include "platform/io/file_system.h"

namespace pf {
namespace {

/// The archive library's functions, loaded with the first archive rather than at launch: only an update opens one.
struct ZipLibrary {
    // Must stay the first member: members are initialised in order, and each function below is
    // looked up in it.
    SharedLibrary library{"libzip.so.4"};
#define ZIP_FUNCTION(name) decltype(::name)* name = library.function<decltype(::name)>(#name)
    ZIP_FUNCTION(zip_open);
    ZIP_FUNCTION(zip_open_from_source);
    ZIP_FUNCTION(zip_source_buffer_create);
    ZIP_FUNCTION(zip_source_free);
    ZIP_FUNCTION(zip_get_num_entries);
    ZIP_FUNCTION(zip_get_name);
    ZIP_FUNCTION(zip_stat_index);
    ZIP_FUNCTION(zip_file_get_external_attributes);
    ZIP_FUNCTION(zip_fopen_index);
    ZIP_FUNCTION(zip_fread);
    ZIP_FUNCTION(zip_fclose);
    ZIP_FUNCTION(zip_discard);
#undef ZIP_FUNCTION
};

/// Opened once, then kept for the run; a library that failed to open is tried again by the next archive.
const ZipLibrary& zipLibrary() {
    static const ZipLibrary library;
    return library;
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zipLibrary().zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // The upper 16 bits carry the Unix mode: 0xA1FF0000 shifted gives 0xA1FF, octal 120777, which
    // is a link.
    return S_ISLNK(attributes >> 16);
}

}  // namespace

Archive Archive::openFile(const std::string& path, ArchiveLimits limits) {
    zip_t* archive = zipLibrary().zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) throw Error("not a zip archive");
    return Archive(archive, limits);
}

Archive Archive::openBytes(std::string_view bytes, ArchiveLimits limits) {
    const ZipLibrary& zip = zipLibrary();
    zip_source_t* source =
        bytes.empty() ? nullptr : zip.zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip.zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive. Empty input also ends here, with a null source, which the library accepts.
        zip.zip_source_free(source);
        throw Error("not a zip archive");
    }
    return Archive(archive, limits);
}

Archive::Archive(zip_t* archive, ArchiveLimits limits) : _archive(archive), _limits(limits) {
    // `_archive` already owns the handle, so a throw from here on still discards it.
    const ZipLibrary& zip = zipLibrary();
    const zip_int64_t count = zip.zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > _limits.mostEntries) {
        throw Error("the archive holds more entries than it may");
    }
    std::uint64_t declared = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* storedName = zip.zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        const std::string name = storedName ? storedName : "";
        // Folder entries are checked too, before the next line skips them; an entry without a name
        // counts as empty and is refused.
        if (!isSafeRelativePath(name) || isLink(archive, index)) throw Error("refused archive entry " + name);
        if (name.ends_with('/')) continue;
        zip_stat_t stat;
        if (zip.zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) declared += stat.size;
        if (declared > _limits.mostBytes) throw Error("the archive is too large at " + name);
        _names.push_back(name);
        _indexes.push_back(index);
    }
}

void Archive::Discard::operator()(zip_t* archive) const {
    zipLibrary().zip_discard(archive);
}

Archive::Archive(Archive&&) noexcept = default;
Archive::~Archive() = default;

void Archive::unpack(std::size_t file, const std::function<void(std::string_view block)>& write) {
    // `at` throws for a place out of range, which also covers `_indexes[file]`, as both lists have
    // the same length.
    const std::string& name = _names.at(file);
    const ZipLibrary& zip = zipLibrary();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip.zip_fopen_index(_archive.get(), _indexes[file], 0), zip.zip_fclose);
    char block[16384];
    while (true) {
        const zip_int64_t count = entry ? zip.zip_fread(entry.get(), block, sizeof block) : -1;
        if (count < 0) throw Error("damaged archive entry " + name);
        if (count == 0) return;
        _unpacked += static_cast<std::uint64_t>(count);
        // Tested before the block is handed over: with a limit of 20000 the first 16384 bytes are
        // written, and a second full block makes 32768 and throws.
        if (_unpacked > _limits.mostBytes) throw Error("the archive is too large at " + name);
        write({block, static_cast<std::size_t>(count)});
    }
}

std::vector<ArchiveEntry> readArchive(std::string_view bytes, ArchiveLimits limits) {
    Archive archive = Archive::openBytes(bytes, limits);
    std::vector<ArchiveEntry> entries;
    for (std::size_t file = 0; file < archive.names().size(); ++file) {
        ArchiveEntry& entry = entries.emplace_back(ArchiveEntry{archive.names()[file], {}});
        archive.unpack(file, [&](std::string_view block) { entry.bytes.append(block); });
    }
    return entries;
}

}  // namespace pf
