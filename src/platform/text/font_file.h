// The font file as FreeType reads it: in pieces, as it asks for them. Opened by its path, FreeType maps the whole file
// and every glyph that it reads faults in the pages around it too, which stay resident for the rest of the run; read
// here, the process holds only the tables and glyphs that FreeType keeps, and the latest blocks of the file read.
#pragma once

#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pf {

class FontFile {
public:
    /// Null when the file cannot be opened or its size read.
    static std::unique_ptr<FontFile> open(const char* path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// Opens the face `index` of the file, which must outlive it; FreeType's error code, 0 when it succeeds.
    int openFace(FT_LibraryRec_* library, long index, FT_FaceRec_** face);

private:
    struct Stream;
    explicit FontFile(std::unique_ptr<Stream> stream);

    std::unique_ptr<Stream> _stream;
};

}  // namespace pf
