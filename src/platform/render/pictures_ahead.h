// Pictures decoded on worker threads before anything asks for them: at start-up, the files that the first frame of
// the last launch showed, while the window and its context are being made; later, one file that a screen about to show
// will draw.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/file_system.h"
#include "platform/render/image.h"
#include "platform/render/picture_bands.h"

namespace pf {

/// Pixels decoded on a worker, with the coverage of their rows where it was asked for.
struct DecodedPicture {
    Pixels pixels;
    std::optional<RowCoverage> rows;
};

/// Decodes the picture file at that full path on a worker thread, and there too reads the coverage of its rows if
/// asked. Null when it is missing or does not decode: a draw then decodes it again, which reports the fault.
std::future<std::optional<DecodedPicture>> decodeOnWorker(const std::string& path, bool withRows = false);

class PicturesAhead {
public:
    /// The most files that a list names; more are left to be decoded when drawn.
    static constexpr size_t MOST_FILES = 16;

    /// Starts decoding the files that the list file names, one name on each line as `files` finds it, if it exists.
    /// Names, not full paths: a home that two installs share finds each install's own files by the same list.
    PicturesAhead(std::string listFile, FileSystem files);
    /// Waits for the decoding still in progress.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    /// The pixels of the file of that name if they were decoded ahead from these same bytes, waiting for them if need
    /// be; once only. Null for a file that was not decoded ahead, has changed or did not decode.
    std::optional<Pixels> take(const std::string& name, std::string_view bytes);

    /// Keeps the names of the files that the first frame showed as the list for the next launch, writing it only
    /// when it differs, and lets go of what was decoded ahead and not taken.
    void rememberFirstFrame(std::vector<std::string> names);

    struct Decoded {
        std::string bytes;
        Pixels pixels;
    };

private:
    std::string _listFile;
    std::vector<std::string> _listed;
    std::map<std::string, std::future<std::optional<Decoded>>> _decoding;
    bool _remembered = false;
};

}  // namespace pf
