#include "platform/io/folder_bound.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/io/file_system.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

struct BoundedFolderTest : testing::Test {
    TemporaryFolder root;
    std::string folder = root.path() + "f/";
    BoundedFolder bounded{root.path(), "f", ".img", 250};
};

// The folder is walked at the first write only; then the sum follows what is written, replaced and removed here.
TEST_F(BoundedFolderTest, KeepsTheSumAsFilesAreWrittenReplacedAndRemoved) {
    writeFileAtomically(folder + "x.img", std::string(100, 'x'));
    writeFileAtomically(folder + "other.txt", std::string(1000, 'o'));
    EXPECT_THAT(bounded.write("a.img", std::string(100, 'a')), Optional(IsEmpty()));
    EXPECT_EQ(bounded.bytes(), 200u);
    EXPECT_TRUE(bounded.remove("x.img"));
    EXPECT_THAT(bounded.write("b.img", std::string(100, 'b')), Optional(IsEmpty()));
    EXPECT_THAT(bounded.write("a.img", std::string(150, 'a')), Optional(IsEmpty()));  // now newer than b
    EXPECT_EQ(bounded.bytes(), 250u);
    EXPECT_THAT(bounded.write("c.img", std::string(100, 'c')), Optional(ElementsAre("b.img")));
    EXPECT_EQ(bounded.bytes(), 250u);
    EXPECT_FALSE(fs::exists(folder + "b.img"));
    EXPECT_TRUE(fs::exists(folder + "other.txt"));
}

// The files that were there are found a share at each write, so that no write looks at all of a large folder; once
// all are found, the folder is within its bound, and what this run wrote stays. A share is a thousand files.
TEST_F(BoundedFolderTest, AFolderOfManyFilesIsWalkedAShareAtEachWrite) {
    fs::create_directories(folder);
    for (int file = 0; file < 2500; ++file) std::ofstream(folder + std::to_string(file) + ".img") << 'x';
    const auto onDisk = [&] {
        std::uintmax_t total = 0;
        for (const auto& entry : fs::directory_iterator(folder)) total += entry.file_size();
        return total;
    };
    EXPECT_TRUE(bounded.write("a.img", "a"));
    EXPECT_GT(onDisk(), 1000u) << "a share was looked at";
    EXPECT_TRUE(bounded.write("b.img", "b"));
    EXPECT_TRUE(bounded.write("c.img", "c"));
    EXPECT_LE(onDisk(), 250u);
    EXPECT_EQ(bounded.bytes(), onDisk());
    for (const char* name : {"a.img", "b.img", "c.img"}) EXPECT_TRUE(fs::exists(folder + name)) << name;
}

// A link inside takes no room and is never removed; a link on the way leads outside, and nothing is written there.
TEST_F(BoundedFolderTest, WritesAndRemovesNothingThroughALink) {
    const TemporaryFolder outside;
    writeFileAtomically(outside.path() + "theirs.img", std::string(300, 't'));
    fs::create_directories(folder);
    fs::create_symlink(outside.path() + "theirs.img", folder + "link.img");
    EXPECT_THAT(bounded.write("a.img", std::string(100, 'a')), Optional(IsEmpty()));
    EXPECT_EQ(bounded.bytes(), 100u);
    EXPECT_FALSE(bounded.remove("link.img"));
    EXPECT_TRUE(fs::is_symlink(folder + "link.img"));

    BoundedFolder linked{root.path(), "linked", ".img", 0};
    fs::create_directory_symlink(outside.path(), root.path() + "linked");
    EXPECT_EQ(linked.write("new.img", "n"), std::nullopt);
    EXPECT_FALSE(linked.remove("theirs.img"));
    EXPECT_EQ(readFile(outside.path() + "theirs.img"), std::string(300, 't'));
    EXPECT_FALSE(fs::exists(outside.path() + "new.img"));
}

}  // namespace
}  // namespace pf
