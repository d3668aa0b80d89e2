/*
 * Looks files up in a package and writes them, on real folders made for the tests. A lookup goes
 * by an index, which comes from a list beside the package or, if that is refused, from a walk
 * through the folders. A ghost file that the list names and the disk lacks tells the two apart. A
 * packer is given the package as its writable folder too, which is how the tests fill it.
 */
#include "engine/io/Files.h"

#include "engine/io/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace nivaro {
namespace {

TEST(Files, NamesAreTriedInTheRootAndThenInEachSearchPath) {
    const TemporaryFolder package;
    const Files packer(package.path(), package.path());
    // Each file holds its own name, so the text that is read tells which of several candidates was
    // taken.
    for (const char* name : {"a.txt", "one/a.txt", "one/b.txt", "two/b.txt", "two/deep/c.txt"})
        packer.write(name, name);

    Files files(package.path());
    EXPECT_FALSE(files.exists("b.txt"));
    files.addSearchPath("one");
    files.addSearchPath("two/");
    EXPECT_EQ(files.read("a.txt"), "a.txt");
    EXPECT_EQ(files.read("b.txt"), "one/b.txt");
    // The name is tidied before the lookup: "./deep//c.txt" becomes deep/c.txt, which is found
    // under two/.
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
    // A walk that followed links to folders could go round in circles, if one led back to a folder
    // above it.
    std::filesystem::create_symlink(elsewhere.path() + "/far", package.path() + "/far");

    const Files files(package.path());
    EXPECT_EQ(files.read("one/a.txt"), "a");
    EXPECT_EQ(files.read("one/b.txt"), "b");
    EXPECT_FALSE(files.exists("far/c.txt"));
}

/// A package of two folders whose times of change are set long ago, with a list beside it that also names a file that
/// is not there, so that a lookup tells whether the list was taken.
struct ListedPackage {
    const TemporaryFolder root;
    const std::string package = root.path() + "/package";

    ListedPackage() {
        const Files packer(package, package);
        packer.write("a.txt", "a");
        packer.write("one/b.txt", "b");
        // Comes after the writes, since a new file changes the time of its folder.
        for (const char* folder : {"", "one"})
            setChanged(folder, 1000);
    }

    // ASSERT_EQ fits only in a function that returns void, so it cannot stand in the constructor
    // itself. 1000 seconds are the 1000000000000 nanoseconds of the list.
    void setChanged(const std::string& folder, long seconds) const {
        const timespec times[] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (package + "/" + folder).c_str(), times, 0), 0);
    }

    // The list lies beside the package and not in it, so writing it leaves the folder times alone.
    void writeList(const std::string& text) const { std::ofstream(package + ".index", std::ios::binary) << text; }
};

// Below the heading, a folder has its time before the tab and a file has nothing there. The folder
// with the empty name is the package itself.
constexpr const char* goodList = "nivaro package index 1\n1000000000000\t\n1000000000000\tone/\n\ta.txt\n\tghost.txt\n"
                                 "\tone/b.txt\n";

TEST(Files, AListMadeWithThePackageIsTakenUntilAFolderOfItChanges) {
    const ListedPackage listed;
    listed.writeList(goodList);
    EXPECT_TRUE(Files(listed.package).exists("ghost.txt"));
    EXPECT_TRUE(Files(listed.package).exists("one/b.txt"));

    // The new file changes the time of one/, so the list no longer matches and the folders are
    // walked.
    Files(listed.package, listed.package).write("one/c.txt", "c");
    const Files files(listed.package);
    EXPECT_FALSE(files.exists("ghost.txt"));
    EXPECT_EQ(files.read("one/c.txt"), "c");
    EXPECT_EQ(files.read("a.txt"), "a");
}

TEST(Files, AListThatCannotBeTrustedIsPassedOver) {
    const std::string good = goodList;
    // Changes the first match in a copy. The text must occur in the list, as replace() throws when
    // find() gives npos.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    for (const std::string& list : {
             replaced("index 1", "index 2"),
             replaced("1000000000000\tone/", "1000000000001\tone/"),       // the folder has changed since
             replaced("1000000000000\tone/", "9000000000000000000\tone/"), // after the list itself was written
             replaced("\ta.txt", "1000000000000\ttwo/\n\ta.txt"),          // a folder that is not there
             replaced("1000000000000\tone/", "10x0\tone/"),
             replaced("1000000000000\t\n", ""),     // the package's own folder is left out
             replaced("1000000000000\tone/\n", ""), // a file's folder is left out
             replaced("\tone/b.txt", "\t"),         // a file without a name
             good.substr(0, good.size() - 1),       // cut short
         }) {
        const ListedPackage listed;
        listed.writeList(list);
        const Files files(listed.package);
        // A missing ghost alone could also mean an empty index. Finding b.txt as well shows that
        // the folders were walked instead.
        EXPECT_FALSE(files.exists("ghost.txt")) << list;
        EXPECT_TRUE(files.exists("one/b.txt")) << list;
    }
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
    // The length is given because a plain C string would end at the zero byte, after 3 of the 9
    // bytes.
    const std::string bytes("new\0bytes", 9);
    EXPECT_TRUE(files.write("tm/list", "a longer, older text"));
    EXPECT_TRUE(files.write(files.writablePath() + "tm/list", bytes));
    EXPECT_EQ(files.read(files.writablePath() + "tm/list"), bytes);

    EXPECT_FALSE(files.write("tm", "a folder is in the way"));
    // The two entries are tm and tm/list. A third would be a leftover of the failed write, or a
    // sign that the short and the full name led to different files.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(files.writablePath()), {}), 2);

    EXPECT_TRUE(files.remove("tm/list"));
    EXPECT_FALSE(files.exists(files.writablePath() + "tm/list"));
}

} // namespace
} // namespace nivaro
