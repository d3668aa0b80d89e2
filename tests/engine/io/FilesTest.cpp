#include "engine/io/Files.h"

#include "engine/io/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace nivaro {
namespace {

TEST(Files, NamesAreTriedInTheRootAndThenInEachSearchPath) {
    const TemporaryFolder package;
    const Files packer(package.path(), package.path());
    for (const char* name : {"a.txt", "one/a.txt", "one/b.txt", "two/b.txt", "two/deep/c.txt"})
        packer.write(name, name);

    Files files(package.path());
    EXPECT_FALSE(files.exists("b.txt"));
    files.addSearchPath("one");
    files.addSearchPath("two/");
    EXPECT_EQ(files.read("a.txt"), "a.txt");
    EXPECT_EQ(files.read("b.txt"), "one/b.txt");
    EXPECT_EQ(files.read("./deep//c.txt"), "two/deep/c.txt");
    EXPECT_EQ(files.read(files.fullPath("two/b.txt")), "two/b.txt");
    EXPECT_FALSE(files.exists("one"));
    EXPECT_FALSE(files.exists(""));
}

TEST(Files, TheIndexTakesLinkedFilesButDoesNotGoThroughLinkedFolders) {
    const TemporaryFolder package, elsewhere;
    const Files packer(package.path(), package.path());
    packer.write("one/a.txt", "a");
    const Files outside(elsewhere.path(), elsewhere.path());
    outside.write("b.txt", "b");
    outside.write("far/c.txt", "c");
    std::filesystem::create_symlink(elsewhere.path() + "/b.txt", package.path() + "/one/b.txt");
    std::filesystem::create_symlink(elsewhere.path() + "/far", package.path() + "/far");

    const Files files(package.path());
    EXPECT_EQ(files.read("one/a.txt"), "a");
    EXPECT_EQ(files.read("one/b.txt"), "b");
    EXPECT_FALSE(files.exists("far/c.txt"));
}

TEST(Files, AMissingResourceIsReportedOnceAndAnOptionalFileNever) {
    const TemporaryFolder package;
    Files files(package.path());
    std::vector<std::string> reported;
    files.setMissingObserver([&](const std::string& name) { reported.push_back(name); });
    files.read("optional.txt");
    files.readResource("needed.png");
    files.readResource("needed.png");
    EXPECT_THAT(reported, testing::ElementsAre("needed.png"));
}

TEST(Files, AWriteReplacesTheFileOrLeavesNothingBehind) {
    const TemporaryFolder package;
    const Files files(package.path());
    const std::string bytes("new\0bytes", 9);
    EXPECT_TRUE(files.write("tm/list", "a longer, older text"));
    EXPECT_TRUE(files.write(files.writablePath() + "tm/list", bytes));
    EXPECT_EQ(files.read(files.writablePath() + "tm/list"), bytes);

    EXPECT_FALSE(files.write("tm", "a folder is in the way"));
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(files.writablePath()), {}), 2);

    EXPECT_TRUE(files.remove("tm/list"));
    EXPECT_FALSE(files.exists(files.writablePath() + "tm/list"));
}

} // namespace
} // namespace nivaro
