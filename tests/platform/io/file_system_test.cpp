/*
 * Checks the file system over a writable folder and a shipped pack, both inside a temporary
 * folder: which copy a name finds, which names are refused, and what can be opened. The free
 * functions for whole files, and the file held open, are tested on plain paths.
 */
#include "platform/io/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/error.h"

namespace pf {
namespace {

struct FileSystemTest : testing::Test {
    // Must stay before files, whose initializer uses its path; members are built in the order
    // declared.
    TemporaryFolder root;
    FileSystem files = FileSystem::forPack(root.path() + "home", root.path() + "pack");
};

TEST_F(FileSystemTest, TheWritableFolderHidesThePack) {
    // Reads look below res in the pack, so the short name finds this file, while readWritten()
    // looks just at what was written.
    writeFileAtomically(root.path() + "pack/res/ui/a.json", "shipped");
    EXPECT_EQ(files.read("ui/a.json"), "shipped");
    EXPECT_EQ(files.readWritten("res/ui/a.json"), std::nullopt);

    ASSERT_TRUE(files.write("res/ui/a.json", "updated"));
    EXPECT_EQ(files.read("ui/a.json"), "updated");
    EXPECT_EQ(files.read(files.writablePath() + "res/ui/a.json"), "updated");

    // Removes the written copy alone, which brings the shipped one back into view.
    ASSERT_TRUE(files.remove("res/ui/a.json"));
    EXPECT_EQ(files.read("ui/a.json"), "shipped");
    EXPECT_FALSE(files.exists("ui"));
    EXPECT_THROW(files.require("ui/b.json"), Error);
}

TEST_F(FileSystemTest, NoNameLeavesItsFolder) {
    const std::string secret = root.path() + "secret";
    writeFileAtomically(secret, "kept");
    // With res in place, the path through it would really lead to the secret on disk, so the
    // refusal is not owed to a missing folder.
    files.makeFolder("res");
    for (const std::string& name : {secret, std::string("../secret"), std::string("res/../../secret"),
                                    files.writablePath() + "../secret", std::string()}) {
        EXPECT_FALSE(files.read(name)) << name;
        EXPECT_FALSE(files.write(name, "spoiled")) << name;
        EXPECT_FALSE(files.remove(name)) << name;
    }
    EXPECT_EQ(readFile(secret), "kept");
}

TEST_F(FileSystemTest, AFileHeldOpenReadsWhatItOpened) {
    const std::string path = root.path() + "table.tsv";
    ASSERT_TRUE(writeFileAtomically(path, "0123456789"));
    const OpenFile file(path);
    // The atomic write puts a new file in place of the old one, so the handle opened before keeps
    // the ten old bytes.
    ASSERT_TRUE(writeFileAtomically(path, "replaced"));

    EXPECT_EQ(file.size(), 10u);
    EXPECT_EQ(file.read(2, 3), "234");
    EXPECT_EQ(file.read(0, 10), "0123456789");
    // Five bytes from 8 would end at 13, beyond the size of 10. That is an error, not a shorter
    // result.
    EXPECT_THROW(file.read(8, 5), Error);
    EXPECT_THROW(file.read(20, 1), Error);
    EXPECT_THROW(OpenFile(root.path() + "missing.tsv"), Error);
    EXPECT_THROW(OpenFile(root.path()), Error);
}

TEST_F(FileSystemTest, AFileOpensForReadingExactlyWhereItCanBeRead) {
    const std::string at = root.path();
    ASSERT_TRUE(writeFileAtomically(at + "empty.amr", ""));
    ASSERT_TRUE(writeFileAtomically(at + "voice.amr", std::string(100000, 'v')));
    std::filesystem::create_directories(at + "folder.amr");
    std::filesystem::create_symlink(at + "voice.amr", at + "to_voice.amr");
    std::filesystem::create_symlink(at + "folder.amr", at + "to_folder.amr");
    std::filesystem::create_symlink(at + "gone.amr", at + "dangling.amr");
    // A link counts as what it points to. The empty file opens too, so success must be told from
    // the presence of a result, not from its length.
    const std::pair<std::string, bool> cases[] = {
        {"empty.amr", true},      {"voice.amr", true},     {"to_voice.amr", true}, {"folder.amr", false},
        {"to_folder.amr", false}, {"dangling.amr", false}, {"missing.amr", false}};
    for (const auto& [name, opens] : cases) {
        EXPECT_EQ(opensForReading(at + name), opens) << name;
        EXPECT_EQ(readFile(at + name).has_value(), opens) << name;
    }
}

}  // namespace
}  // namespace pf
