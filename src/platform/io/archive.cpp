#include "platform/io/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>

#include "platform/base/error.h"
#include "platform/io/file_system.h"

namespace pf {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(std::string_view bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    if (archive) return archive;
    zip_source_free(source);
    throw Error("not a zip archive");
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16);
}

/// Counts what really comes out, since the size that an archive declares may be a lie.
std::string unpack(zip_t* archive, zip_uint64_t index, const std::string& name, size_t mostBytes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    std::string bytes;
    char block[16384];
    while (true) {
        const zip_int64_t count = file ? zip_fread(file.get(), block, sizeof block) : -1;
        if (count < 0) throw Error("damaged archive entry " + name);
        if (count == 0) return bytes;
        bytes.append(block, count);
        if (bytes.size() > mostBytes) throw Error("the archive is too large at " + name);
    }
}

}  // namespace

std::vector<ArchiveEntry> readArchive(std::string_view bytes, size_t mostBytes) {
    const Archive archive = open(bytes);
    std::vector<ArchiveEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* storedName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        const std::string name = storedName ? storedName : "";
        if (!isSafeRelativePath(name) || isLink(archive.get(), index)) throw Error("refused archive entry " + name);
        if (name.ends_with('/')) continue;
        entries.push_back({name, unpack(archive.get(), index, name, mostBytes)});
        mostBytes -= entries.back().bytes.size();
    }
    return entries;
}

}  // namespace pf
