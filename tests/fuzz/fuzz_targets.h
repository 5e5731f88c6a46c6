// The fuzz targets: each takes one byte string. libFuzzer runs them while fuzzing, and the replay test runs them on
// the seeds and on the cases that once found a fault, which are kept under tests/fuzz/corpus/<target>/.
#pragma once

#include <span>
#include <string_view>

namespace test::fuzz {

/// Packets for a client that stands signed in in town: each names a message that some handler waits for.
void packets(std::string_view input);
/// Lets the client of `packets` go, as a test must before it ends.
void endPackets();
/// Both markups: the rich-text field's and the text table's, and the escaping of other players' words.
void markup(std::string_view input);
/// Other players' chat lines, mails of text ids with parameters, and the links that they and other texts show.
void links(std::string_view input);
/// Lets the client of `links` go.
void endLinks();
/// The resource update's digest files, manifests and archives.
void manifest(std::string_view input);
/// Layout, skeleton and table files; the first byte chooses which.
void loaders(std::string_view input);
/// The update check's answers read over a socket of our own, and the addresses it accepts.
void http(std::string_view input);

struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
    /// Lets go what the target keeps across inputs, if anything.
    void (*end)() = nullptr;
};

inline constexpr Target TARGETS[] = {
    {"packets", packets, endPackets}, {"markup", markup},   {"links", links, endLinks},
    {"manifest", manifest},           {"loaders", loaders}, {"http", http},
};

}  // namespace test::fuzz
