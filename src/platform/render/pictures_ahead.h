// Pictures decoded on worker threads before anything asks for them: at start-up, the files that the first frame of
// the last launch showed, while the window and its context are being made; later, one file that a screen about to show
// will draw; and, while a town stands idle, the pictures that most screens show.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/file_system.h"
#include "platform/render/atlas.h"
#include "platform/render/image.h"
#include "platform/render/picture_bands.h"
#include "platform/render/sprite_frame.h"

namespace pf {

class Gpu;

/// Where a picture decoded on a worker goes, which says what else the worker makes of it.
enum class DecodedFor {
    APage,          ///< of the atlas: its pixels come bordered as the page holds them
    ItsOwnTexture,  ///< a picture too large for a page: the coverage of its rows is read, which its draws need
};

/// Pixels decoded on a worker: for a page, only bordered; for a texture of its own, with the coverage of their rows.
struct DecodedPicture {
    Pixels pixels;  ///< Its size, and its rows unless they came bordered.
    std::optional<RowCoverage> rows;
    std::optional<BorderedPixels> bordered;
};

/// Where a picture of that size goes.
DecodedFor placeFor(Size size);

/// Decodes the picture file at that full path on a worker thread, and there too makes what its place asks for. Null
/// when it is missing or does not decode: a draw then decodes it again, which reports the fault.
std::future<std::optional<DecodedPicture>> decodeOnWorker(const std::string& path, DecodedFor place);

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

    /// Whether the file of that name is being decoded ahead, or was and is still to be taken.
    bool has(const std::string& name) const { return _decoding.contains(name); }
    /// The picture of the file of that name if it was decoded ahead from these same bytes, waiting for it if need
    /// be, made ready for its place as `decodeOnWorker` makes it; once only. Null for a file that was not decoded
    /// ahead, has changed or did not decode.
    std::optional<DecodedPicture> take(const std::string& name, std::string_view bytes);

    /// Keeps the names of the files that the first frame showed as the list for the next launch, writing it only
    /// when it differs, and lets go of what was decoded ahead and not taken.
    void rememberFirstFrame(std::vector<std::string> names);

private:
    /// The bytes that it was decoded from.
    struct Decoded {
        std::string bytes;
        DecodedPicture picture;
    };

    std::string _listFile;
    std::vector<std::string> _listed;
    std::map<std::string, std::future<std::optional<Decoded>>> _decoding;
    bool _remembered = false;
};

/// Pictures that most screens show in their first frame, made ready in frames that have time to spare, such as those of
/// a town at rest: each is decoded on a worker, and one too large for the atlas is then written to its texture of its
/// own a band a frame, so that the first frame that draws it finds it made. A picture for a page of the atlas waits
/// decoded and bordered: its first draw places it, where it would have gone. Each is held, and keeps what was made
/// of it through purges, until it is first drawn; after that it is kept or let go as any picture is.
class PicturesMadeAhead {
public:
    /// Of a picture too large for the atlas, written a frame at a time: 0.5 MiB, a fraction of a millisecond.
    static constexpr int PIXELS_A_FRAME = 1 << 17;

    /// Of pictures that have a file; nulls are passed by.
    explicit PicturesMadeAhead(std::vector<FramePtr> pictures);
    ~PicturesMadeAhead();
    PicturesMadeAhead(const PicturesMadeAhead&) = delete;
    PicturesMadeAhead& operator=(const PicturesMadeAhead&) = delete;

    /// Starts the decoding of each picture that no worker has started on, and writes the next band of one that is
    /// decoded: answers whether every one is made. Call it once a frame until it is.
    bool makeNext(Gpu& gpu);

private:
    std::vector<FramePtr> _pictures;
};

}  // namespace pf
