#include "app/update/manifest.h"

#include <gtest/gtest.h>

#include "platform/base/error.h"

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
    EXPECT_THROW(parseManifest(whole.substr(0, whole.size() - 5)), pf::Error);
    EXPECT_THROW(parseManifest("--\ns={}\nrun('rm')\nreturn s"), pf::Error);
    EXPECT_THROW(parseManifest(formatManifest({{"a", "short"}})), pf::Error);
    EXPECT_EQ(parseDigestFile("return run()"), std::nullopt);
    EXPECT_EQ(parseDigestFile("return \""), std::nullopt);
}

}  // namespace
}  // namespace fw
