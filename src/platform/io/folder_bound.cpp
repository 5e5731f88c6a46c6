#include "platform/io/folder_bound.h"

#include <algorithm>

namespace pf {

std::vector<std::filesystem::path> trimOldestFiles(const std::filesystem::path& folder, std::string_view extension,
                                                   std::uintmax_t mostBytes) {
    namespace fs = std::filesystem;
    struct Stored {
        fs::file_time_type written;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Stored> files;
    std::uintmax_t total = 0;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!entry->is_regular_file(error) || entry->path().extension() != extension) continue;
        const Stored file{entry->last_write_time(error), entry->file_size(error), entry->path()};
        if (error) continue;
        files.push_back(file);
        total += file.size;
    }
    std::ranges::stable_sort(files, std::ranges::less(), &Stored::written);
    std::vector<fs::path> removed;
    for (const Stored& file : files) {
        if (total <= mostBytes) break;
        if (!fs::remove(file.path, error)) continue;
        total -= file.size;
        removed.push_back(file.path);
    }
    return removed;
}

}  // namespace pf
