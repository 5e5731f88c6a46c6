#include "app/update/manifest.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "platform/base/error.h"
#include "platform/io/archive.h"

namespace test::fuzz {

namespace {

/// A fuzzer's archive may claim gigabytes; this is enough to reach every branch of the reader.
constexpr pf::ArchiveLimits MOST_UNPACKED{.mostEntries = 1000, .mostBytes = 1 << 20};

template <class Read>
void refusedOrRead(Read read) {
    try {
        read();
    } catch (const pf::Error&) {
        // Refused and reported: what the update does with a damaged file.
    }
}

}  // namespace

void manifest(std::string_view input) {
    Bytes bytes(input);
    switch (bytes.byte() % 3) {
        case 0:
            refusedOrRead([&] {
                const fw::Manifest parsed = fw::parseManifest(bytes.take(input.size()));
                if (fw::parseManifest(fw::formatManifest(parsed)) != parsed) std::abort();
            });
            break;
        case 1: fw::parseDigestFile(bytes.take(input.size())); break;
        default:
            refusedOrRead([&] {
                for (const pf::ArchiveEntry& entry : pf::readArchive(bytes.take(input.size()), MOST_UNPACKED)) {
                    if (entry.name.empty() || entry.name.front() == '/') std::abort();
                }
            });
    }
}

}  // namespace test::fuzz
