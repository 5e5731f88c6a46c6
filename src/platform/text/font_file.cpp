#include "platform/text/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace pf {
namespace {

std::optional<unsigned long> sizeOf(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return std::nullopt;
    return static_cast<unsigned long>(size);
}

}  // namespace

/// FreeType seeks and reads a few bytes at a time, some forty times a glyph, in a few places of the file at once (the
/// outline, the metrics, the hinting's tables): the latest blocks that it read from are kept, 256 KiB in all. With
/// eight blocks of 16 KiB it still read the file four times a glyph.
struct FontFile::Stream {
    static constexpr unsigned long BLOCK = 4 << 10;
    static constexpr std::size_t BLOCKS_KEPT = 64;

    struct Block {
        unsigned long start = std::numeric_limits<unsigned long>::max();
        std::vector<unsigned char> bytes;
        std::uint64_t lastUse = 0;
    };

    std::FILE* file;
    FT_StreamRec record{};
    std::array<Block, BLOCKS_KEPT> blocks{};
    std::uint64_t uses = 0;
    const Block* latest = nullptr;  ///< Most reads fall in the block of the read before.

    ~Stream() { std::fclose(file); }

    /// The block that holds the byte at `offset`, read if need be; null when the file cannot be read there.
    const Block* blockAt(unsigned long offset) {
        const unsigned long start = offset - offset % BLOCK;
        if (latest && latest->start == start) return latest;
        auto found = std::ranges::find(blocks, start, &Block::start);
        if (found == blocks.end()) {
            found = std::ranges::min_element(blocks, {}, &Block::lastUse);
            found->start = std::numeric_limits<unsigned long>::max();
            found->bytes.resize(std::min(BLOCK, record.size - start));
            if (start > static_cast<unsigned long>(std::numeric_limits<long>::max()) ||
                std::fseek(file, static_cast<long>(start), SEEK_SET) != 0 ||
                std::fread(found->bytes.data(), 1, found->bytes.size(), file) != found->bytes.size()) {
                return nullptr;
            }
            found->start = start;
        }
        found->lastUse = ++uses;
        latest = &*found;
        return latest;
    }

    /// FreeType's reading function: `count` bytes at `offset`, or with no bytes a seek, which answers 0 when it
    /// succeeds.
    static unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (offset > stream->size) return count == 0 ? 1 : 0;
        auto& self = *static_cast<Stream*>(stream->descriptor.pointer);
        count = std::min(count, stream->size - offset);
        unsigned long copied = 0;
        while (copied < count) {
            const Block* block = self.blockAt(offset + copied);
            if (!block) break;
            const unsigned long from = offset + copied - block->start;
            const unsigned long length = std::min(count - copied, block->bytes.size() - from);
            std::memcpy(buffer + copied, block->bytes.data() + from, length);
            copied += length;
        }
        return copied;
    }

    /// Closing the face leaves the file to its owner.
    static void leaveOpen(FT_Stream) {}
};

std::unique_ptr<FontFile> FontFile::open(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    auto stream = std::make_unique<Stream>(file);
    const auto size = sizeOf(file);
    if (!size) return nullptr;
    std::setvbuf(file, nullptr, _IONBF, 0);  // The blocks are its buffer.
    stream->record.size = *size;
    stream->record.descriptor.pointer = stream.get();
    stream->record.read = Stream::readAt;
    stream->record.close = Stream::leaveOpen;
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
