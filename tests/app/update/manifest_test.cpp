/*
 * Round-trips a manifest of paths and digests through its text form and checks which texts the
 * parsers refuse. A bad manifest text ends in pf::Error, while a bad digest file gives no value,
 * so the two failures need different handling. Parsing ahead from files is held to the same
 * answers: what it returns must follow the text handed in, not what the file held earlier.
 */
#include "app/update/manifest.h"

#include <gtest/gtest.h>

#include "app/update/manifests_ahead.h"
#include "platform/base/error.h"
#include "platform/io/file_system.h"

namespace fw {
namespace {

const std::string DIGEST = "0123456789abcdef0123456789abcdef";

TEST(Manifest, ReadsWhatItWrites) {
    const Manifest manifest{{"res/fx/A.ExportJson", DIGEST}, {"ui.zip", DIGEST}};
    EXPECT_EQ(parseManifest(formatManifest(manifest)), manifest);
    EXPECT_EQ(formatDigestFile(DIGEST), "return \"" + DIGEST + "\"");
    EXPECT_EQ(parseDigestFile(formatDigestFile(DIGEST) + "\r\n"), DIGEST);
}

TEST(Manifest, RefusesCodeCutsAndPathsThatLeave) {
    for (const char* path : {"/etc/passwd", "../up", "res/../../up", "res\\up", ""}) {
        EXPECT_THROW(parseManifest(formatManifest({{path, DIGEST}})), pf::Error) << path;
    }
    const std::string whole = formatManifest({{"a", DIGEST}});
    // A text that has lost its end must throw, not pass for a shorter manifest.
    EXPECT_THROW(parseManifest(whole.substr(0, whole.size() - 5)), pf::Error);
    EXPECT_THROW(parseManifest("--\ns={}\nrun('rm')\nreturn s"), pf::Error);
    EXPECT_THROW(parseManifest(formatManifest({{"a", "short"}})), pf::Error);
    EXPECT_EQ(parseDigestFile("return run()"), std::nullopt);
    EXPECT_EQ(parseDigestFile("return \""), std::nullopt);
}

TEST(ManifestsAhead, GiveWhatParsingTheTextGivesWhateverTheFileHeldWhenTheyWereParsed) {
    const pf::TemporaryFolder folder;
    const pf::FileSystem files(folder.path(), {});
    const Manifest old{{"a", DIGEST}};
    const Manifest now{{"b", DIGEST}};
    files.write("old", formatManifest(old));
    files.write("changed", formatManifest(old));
    files.write("garbled", "--\ns={}\nrun('rm')\nreturn s");
    ManifestsAhead ahead(files, {"old", "changed", "garbled", "missing"});
    EXPECT_EQ(ahead.parse("old", formatManifest(old)), old);
    // The file still held the old manifest when it was parsed ahead, so a result kept by name
    // alone would be wrong here.
    EXPECT_EQ(ahead.parse("changed", formatManifest(now)), now);
    EXPECT_THROW(ahead.parse("garbled", "--\ns={}\nrun('rm')\nreturn s"), pf::Error);
    EXPECT_EQ(ahead.parse("missing", formatManifest(now)), now);
}

}  // namespace
}  // namespace fw
