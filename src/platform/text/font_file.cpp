#include "platform/text/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <limits>
#include <optional>

namespace pf {
namespace {

/// FreeType's reading function: `count` bytes at `offset`, or with no bytes a seek, which answers 0 when it succeeds.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    const unsigned long failed = count == 0 ? 1 : 0;
    if (offset > stream->size || offset > static_cast<unsigned long>(std::numeric_limits<long>::max())) return failed;
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return failed;
    return count == 0 ? 0 : std::fread(buffer, 1, count, file);
}

/// Closing the face leaves the file to its owner.
void leaveOpen(FT_Stream) {}

std::optional<unsigned long> sizeOf(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return std::nullopt;
    return static_cast<unsigned long>(size);
}

}  // namespace

struct FontFile::Stream {
    std::FILE* file;
    FT_StreamRec record{};

    ~Stream() { std::fclose(file); }
};

std::unique_ptr<FontFile> FontFile::open(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    auto stream = std::make_unique<Stream>(file);
    const auto size = sizeOf(file);
    if (!size) return nullptr;
    std::setvbuf(file, nullptr, _IONBF, 0);  // FreeType keeps what it reads; a buffer would only copy it twice.
    stream->record.size = *size;
    stream->record.descriptor.pointer = file;
    stream->record.read = readAt;
    stream->record.close = leaveOpen;
    return std::unique_ptr<FontFile>(new FontFile(std::move(stream)));
}

FontFile::FontFile(std::unique_ptr<Stream> stream) : _stream(std::move(stream)) {}

FontFile::~FontFile() = default;

int FontFile::openFace(FT_Library library, long index, FT_Face* face) {
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &_stream->record;
    return FT_Open_Face(library, &arguments, index, face);
}

}  // namespace pf
