/*
 * Checks the settings store, in memory and on an SQLite file, through restarts, a kill, damage, a
 * full disk and a second thread, and then the lock that keeps a folder to one player. Tests open
 * the same file again and again with open(), which gathers the reported problems in a vector. A
 * temporary such as open().setInt() is destroyed at the end of its statement, and the next open()
 * must find its value in the file. execute() changes the file past the store, through an SQLite
 * connection of its own.
 */
#include "engine/io/Settings.h"

#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
protected:
    /// As another program would change the file.
    static void execute(const std::string& path, const char* sql) {
        sqlite3* connection = nullptr;
        // ASSERT_EQ returns from this function only, so the calling test carries on after a failed
        // open.
        ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    Settings open() {
        return Settings(file, [this](const std::string& problem) { problems.push_back(problem); });
    }

    TemporaryFolder folder;
    Files disk{folder.path(), folder.path()};
    std::string file = folder.path() + "settings.db";
    std::vector<std::string> problems;
};

TEST_F(SettingsTest, EachReadHasItsOwnFallbackAndNumbersReadAsOneAnother) {
    Settings store;
    EXPECT_EQ(store.getInt("absent", 5), 5);
    EXPECT_EQ(store.getInt("absent", 6), 6);
    store.setInt("int", 2);
    store.setBool("bool", true);
    store.setFloat("huge", 1e20f);
    store.setString("text", "12");
    EXPECT_TRUE(store.getBool("int"));
    EXPECT_EQ(store.getFloat("int"), 2);
    EXPECT_EQ(store.getInt("bool"), 1);
    // 1e20 is far above what an int holds, so the read stops at INT_MAX instead of overflowing.
    EXPECT_EQ(store.getInt("huge"), INT_MAX);
    // Numbers and text do not convert into each other: "12" gives the fallback -1, and the int 2
    // gives "none" as a string.
    EXPECT_EQ(store.getInt("text", -1), -1);
    EXPECT_EQ(store.getString("int", "none"), "none");
}

TEST_F(SettingsTest, ValuesOfEveryKindAndRemovalsSurviveARestart) {
    // Each entry could lose something on its way through the file: a key that is itself SQL, an
    // empty key, an empty string, digits that must not turn from 007 into 7, and text with a zero
    // byte. That last one needs its length of 3, since a string made from the bare literal would
    // end at the zero.
    const std::pair<std::string, SettingValue> saved[] = {{"最高分 '; DROP TABLE settings; --", INT_MIN},
                                                          {"", false},
                                                          {"time", 0.1f},
                                                          {"empty", std::string()},
                                                          {"digits", std::string("007")},
                                                          {"bytes", std::string("a\0b", 3)}};
    {
        Settings store = open();
        store.setInt("gone", 1);
        // This puts "gone" into the file, so the removal below has to reach the file too. Nothing
        // commits after it: the store's destruction at the end of the block must save the rest.
        store.commit();
        store.remove("gone");
        for (const auto& [key, value] : saved)
            store.set(key, value);
    }
    const Settings store = open();
    for (const auto& [key, value] : saved)
        EXPECT_EQ(store.find(key), value) << key;
    EXPECT_FALSE(store.contains("gone"));
    EXPECT_THAT(problems, ElementsAre());
}

// By this name it runs first, so that it forks before any other test has started a thread.
using SettingsDeathTest = SettingsTest;

TEST_F(SettingsDeathTest, AKillKeepsWhatWasCommittedAndNothingOfTheRest) {
    const auto buyAndDie = [&] {
        Settings store = open();
        store.setInt("coins", 100);
        store.commit();
        store.setInt("coins", 0);
        store.setBool("bought", true);
        // SIGKILL cannot be caught, so the store's destructor does not run and the two uncommitted
        // changes stay unsaved. EXPECT_EXIT runs this in a child process, and the parent then
        // opens the file the child left.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");
    const Settings store = open();
    EXPECT_EQ(store.getInt("coins"), 100);
    EXPECT_FALSE(store.contains("bought"));
}

TEST_F(SettingsTest, ADamagedStoreIsSetAsideAndReported) {
    open().setInt("coins", 3);
    std::string torn = *disk.read(file);
    // Overwrites 64 bytes from the middle on, keeping the file's length and its beginning.
    torn.replace(torn.size() / 2, 64, 64, '\x7f');
    const std::string foreign(500, 'x');
    const std::string tableless = folder.path() + "other.db";
    execute(tableless, "CREATE TABLE scores(value)");
    // Four kinds of unusable file: a torn database, text that is no database, an empty file, and a
    // readable database that has a scores table but no settings.
    const std::string damages[] = {torn, foreign, "", *disk.read(tableless)};
    for (const std::string& damaged : damages) {
        disk.write(file, damaged);
        open().setInt("fresh", 1);
    }
    // The numbers follow the order of the damages, so .damaged-1 holds the torn file and
    // .damaged-3 the empty one, each byte for byte.
    for (int number = 1; const std::string& damaged : damages)
        EXPECT_EQ(disk.read(file + ".damaged-" + std::to_string(number++)), damaged);
    // The store begun after the fourth damage is a sound one: it keeps its value, and opening it
    // again adds no fifth problem.
    EXPECT_EQ(open().getInt("fresh"), 1);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2"), HasSubstr("damaged-3"),
                                      HasSubstr("damaged-4")));
}

TEST_F(SettingsTest, NumbersBeyondAnIntReadAsTheNearestInt) {
    open().setInt("coins", 1);
    // SQLite integers have 64 bits, so these values fit the file but not an int. The low 32 bits
    // of 1 << 32 are all zero: cutting it down to an int before testing it would read the flag as
    // false.
    execute(file, "UPDATE settings SET value = 1 << 40;"
                  "INSERT INTO settings VALUES('debt', 1, -(1 << 40)), ('flag', 0, 1 << 32)");
    const Settings store = open();
    EXPECT_EQ(store.find("coins"), SettingValue(INT_MAX));
    EXPECT_EQ(store.find("debt"), SettingValue(INT_MIN));
    EXPECT_EQ(store.find("flag"), SettingValue(true));
}

/// Files cannot grow while it lasts.
class FullDisk {
public:
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the store can report.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard limit stays as it was, because an ordinary
        // process could not raise it again in the destructor.
        const rlimit full{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes back before the signal handler, so no write can meet the default action
        // while files still cannot grow.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    void (*handler)(int);
};

TEST_F(SettingsTest, AStoreThatCouldNotBeBegunLeavesNothingToPassForADamagedOne) {
    {
        const FullDisk full;
        open();
    }
    // A half-made file left here would be set aside as damaged by the next open(), which would add
    // a second problem to the list.
    EXPECT_FALSE(std::filesystem::exists(file));
    open().setInt("coins", 7);
    EXPECT_EQ(open().getInt("coins"), 7);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be opened for writing")));
}

TEST_F(SettingsTest, AFailedWriteIsReportedOnceAndMadeUpForLater) {
    Settings store = open();
    store.setInt("coins", 7);

    bool saved = false;
    {
        const FullDisk full;
        // The second commit runs only if the first one fails. With both failing, saved stays
        // false, and the two failures must give a single report.
        saved = store.commit() || store.commit();
    }

    EXPECT_FALSE(saved);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));
    // The value is not set again: the store has to remember after the failed commits that it is
    // still unsaved.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(open().getInt("coins"), 7);
}

TEST_F(SettingsTest, NoWriteFromAnotherThreadIsLostToACommit) {
    Settings store = open();
    std::thread writer([&] {
        for (int key = 0; key < 2000; ++key)
            store.setInt(std::to_string(key), key);
    });
    // The writer sets key 1999 last, so commits keep overlapping its writes until all 2000 keys
    // are in the store.
    while (!store.contains("1999"))
        store.commit();
    writer.join();
    // Saves whatever was set after the loop's last commit had begun. The writer has ended by now,
    // so nothing can be added behind it.
    store.commit();

    const Settings reopened = open();
    for (int key = 0; key < 2000; ++key)
        ASSERT_EQ(reopened.getInt(std::to_string(key), -1), key);
}

TEST_F(SettingsTest, AFolderServesOnePlayerAtATime) {
    {
        const FolderLock first(folder.path());
        // Both locks belong to the same process here, so the refusal must not depend on the holder
        // being another process.
        EXPECT_THAT([&] { FolderLock{folder.path()}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The first lock ended with its block, so the folder is free again.
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

TEST_F(SettingsTest, ALockThatCannotBeWrittenStillKeepsASecondPlayerOut) {
    const std::string lock = folder.path() + "lock";
    const auto refused = [&] { return testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")); };
    // A folder in the lock's place can be locked as it is, even by the superuser.
    std::filesystem::create_directory(lock);
    {
        const FolderLock first(folder.path());
        EXPECT_THAT([&] { FolderLock{folder.path()}; }, refused());
    }
    std::filesystem::remove(lock);
    // This one cannot be opened at all, so a second player could not be told apart from the first.
    std::filesystem::create_symlink("lock", lock);
    // The link names itself, so following it never ends and opening it fails. No other lock is
    // held any more, yet the refusal reads the same.
    EXPECT_THAT([&] { FolderLock{folder.path()}; }, refused());
}

} // namespace
} // namespace nivaro
