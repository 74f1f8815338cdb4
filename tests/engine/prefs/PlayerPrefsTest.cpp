/*
 * Exercises a key-value store against a real file in a temporary folder. The fixture opens the
 * store before a test body and closes it afterwards, and Reopen() closes and opens it again so
 * that later reads must come from the file. Where the committed state matters, a second, raw
 * SQLite connection reads or locks the same file. The crash tests skip the fixture: they fork a
 * child that does the writing, kill it, and open the store in the parent. The store is reached
 * through static calls, so tests in one process share it and must leave it closed.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::PlayerPrefs;

// The folder is a member, so it exists before SetUp opens the store and outlives the Close in
// TearDown.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(folder.Path()); }
    void TearDown() override { PlayerPrefs::Close(); }
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder.Path());
        // A fatal assertion here returns from Reopen() alone; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(PlayerPrefs::IsOpen());
    }

    Engine::Testing::TempFolder folder;
};

TEST_F(PlayerPrefsTest, IntsStringsAndDeletesSurviveReopen) {
    PlayerPrefs::SetInt("Cash1", 250);
    PlayerPrefs::SetString("Key_Sound", "False");
    PlayerPrefs::SetInt("gone", 1);
    // Second write to the same key before any save: the later value, -7, is the one that must be
    // stored.
    PlayerPrefs::SetInt("Cash1", -7);
    // "gone" was set and is deleted within one unsaved batch, so the pending write must be
    // cancelled too, not just a stored row.
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("Cash1"), -7);
    EXPECT_EQ(PlayerPrefs::GetString("Key_Sound", "True"), "False");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "True"), "True");
}

TEST_F(PlayerPrefsTest, ABackUpHoldsEverythingSavedAndUnsavedAndReplacesAnOlderOne) {
    PlayerPrefs::SetInt("cash", 10100);
    PlayerPrefs::Save();
    // Left unsaved on purpose. The file has only "cash" committed at this point, so a plain copy
    // of committed data would miss the name.
    PlayerPrefs::SetString("name", "it's \"quoted\"");
    // The single quotes would end an SQL string literal if the path were pasted unescaped into a
    // statement.
    const std::filesystem::path backup = folder.Path() / "backup 'one'.db";
    ASSERT_TRUE(Engine::Files::WriteText(backup, "an older backup"));

    ASSERT_TRUE(PlayerPrefs::BackUp(backup));
    // Empties the live store, so the values read at the end can have come from nowhere but the
    // backup.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();

    // Closing comes before the rename: an open connection would go on using the old file, and
    // SQLite normally removes its log when the last connection closes, leaving none beside the
    // renamed database.
    PlayerPrefs::Close();
    std::filesystem::rename(backup, folder.Path() / PlayerPrefs::FileName);
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 10100);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "it's \"quoted\"");
}

TEST_F(PlayerPrefsTest, AValueReadAsTheOtherTypeGivesTheDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetInt("number", 12);
    // The default is -1 so that a conversion of the text "12" to 12, or a fallback to 0, would
    // show up.
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("number", "none"), "none");
    EXPECT_TRUE(PlayerPrefs::HasKey("text"));

    // Writing the other type replaces the value and its type.
    PlayerPrefs::SetInt("text", 5);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("text"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("text", "none"), "none");
}

TEST_F(PlayerPrefsTest, DeleteAllThenWritesKeepsOnlyTheNewWrites) {
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::Save();
    // "old" is already committed, so the clear has to reach the file, and "new" has to be applied
    // after it although both go out in one save.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("new", 2);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 2);
}

// Keys and values go to SQLite as bound parameters: text that looks like SQL is stored as-is.
TEST_F(PlayerPrefsTest, AwkwardKeysAndValuesRoundTripExactly) {
    // The explicit lengths keep the bytes after an embedded NUL: "nul", the NUL and "inside" make
    // 3 + 1 + 6 = 10. Without a length the string would stop at "nul".
    const std::pair<std::string, std::string> cases[] = {
        {"quote'key", "it's"}, {"'); DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
        {"", "empty key"},     {"Trovask_Manager", R"({"AccountID":"a","list":[1,2]})"},
        {"中文键", "客栈"},    {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"empty value", ""},
    };
    for (const auto& [key, value] : cases)
        PlayerPrefs::SetString(key, value);
    PlayerPrefs::Save();
    Reopen();
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // The default "missing" tells an absent key from a stored empty string, which the "empty
        // value" case expects back.
        EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), value) << key;
    }
}

TEST_F(PlayerPrefsTest, TheDatabaseUsesTheWriteAheadLog) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder / PlayerPrefs::FileName).c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

TEST_F(PlayerPrefsTest, AFileThatIsNotADatabaseIsKeptAsideAndAFreshStoreOpens) {
    // SetUp has already opened a store here; it must let go of the file before the bytes are
    // replaced.
    PlayerPrefs::Close();
    const auto file = folder / PlayerPrefs::FileName;
    // 4096 bytes of 'x' lack the SQLite header. The temporary stream is destroyed at the end of
    // this statement, so the content is written before Open runs.
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    Engine::LogCapture log;

    PlayerPrefs::Open(folder.Path());
    ASSERT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not a readable store"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".broken"));
    PlayerPrefs::SetInt("a", 3);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

// What another process reading the file sees: the committed value of a key, or -1.
int StoredInt(const std::filesystem::path& file, const char* key) {
    sqlite3* raw = nullptr;
    // Read-only mode cannot create the file by accident. The -2 keeps a failed open apart from -1,
    // which stands for no row or a query that could not be prepared.
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -2;
    sqlite3_stmt* statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(raw, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
    }
    // Finalizing a null statement does nothing, so a failed prepare may come through here too. It
    // precedes the close because sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(raw);
    return value;
}

// A purse and the price still to pay are saved by two calls that must land together: inside
// a scope (nested ones included) nothing reaches the file until the outermost scope ends.
TEST_F(PlayerPrefsTest, ACommitScopeWritesItsSavesOnceAtItsEnd) {
    const auto file = folder / PlayerPrefs::FileName;
    PlayerPrefs::SetInt("Cash1", 500);
    PlayerPrefs::Save();
    {
        // The braces set the commit point: the writes below reach the file when this object is
        // destroyed.
        Engine::PrefsCommitScope outer;
        PlayerPrefs::SetInt("Cash1", 300);
        PlayerPrefs::Save();
        {
            Engine::PrefsCommitScope inner;
            EXPECT_TRUE(Engine::PrefsCommitScope::IsOpen());
            PlayerPrefs::SetInt("UnlockResidue1Room", 200);
            PlayerPrefs::Save();
        }
        // The inner scope has ended and two Save() calls have been made, yet the file still has
        // the 500 committed before the outer scope.
        EXPECT_EQ(StoredInt(file, "Cash1"), 500) << "an inner scope joins the outer one";
        EXPECT_EQ(StoredInt(file, "UnlockResidue1Room"), -1);
        EXPECT_EQ(PlayerPrefs::GetInt("Cash1"), 300) << "reads see the values at once";
        PlayerPrefs::SetInt("Written", 1); // a write with no Save() of its own commits with them
    }
    EXPECT_FALSE(Engine::PrefsCommitScope::IsOpen());
    EXPECT_EQ(StoredInt(file, "Cash1"), 300);
    EXPECT_EQ(StoredInt(file, "UnlockResidue1Room"), 200);
    EXPECT_EQ(StoredInt(file, "Written"), 1);

    PlayerPrefs::SetInt("Cash1", 100);
    PlayerPrefs::Save();
    EXPECT_EQ(StoredInt(file, "Cash1"), 100) << "outside a scope a save commits at once";
}

// Another writer holds the database: the save fails (logged), nothing is lost, and the
// next save writes everything that was pending.
TEST_F(PlayerPrefsTest, AFailedSaveKeepsItsChangesForTheNextSave) {
    PlayerPrefs::SetInt("early", 1);
    PlayerPrefs::Save();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / PlayerPrefs::FileName).c_str(), &other), SQLITE_OK);
    // In WAL mode this blocks other writers while readers carry on, so the store's next save fails
    // but its file stays readable.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    PlayerPrefs::SetInt("pending", 2);
    // Deletes a committed key, so the failed save has to keep a pending deletion as well as a
    // pending write.
    PlayerPrefs::DeleteKey("early");
    {
        Engine::LogCapture log;
        PlayerPrefs::Save();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 2) << "reads still see the unsaved value";
    // Frees the write lock; while it is held the next save would fail in the same way.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("early"));
}

TEST_F(PlayerPrefsTest, ChecksumDependsOnContentNotOnWriteOrder) {
    // The checksum of an empty store is the baseline that DeleteAll must return to.
    const std::uint64_t empty = PlayerPrefs::Checksum();
    PlayerPrefs::SetInt("b", 1);
    PlayerPrefs::SetString("a", "x");
    const std::uint64_t first = PlayerPrefs::Checksum();
    EXPECT_NE(first, empty);

    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::Checksum(), empty);
    // Same two entries as before, written in the opposite order: "a" then "b".
    PlayerPrefs::SetString("a", "x");
    PlayerPrefs::SetInt("b", 1);
    EXPECT_EQ(PlayerPrefs::Checksum(), first);

    PlayerPrefs::SetString("b", "1"); // same text, other type
    EXPECT_NE(PlayerPrefs::Checksum(), first);
    PlayerPrefs::SetInt("b", 1);
    PlayerPrefs::Save();
    Reopen();
    // Equality after a reopen shows that the sum follows from the stored content, not from the
    // history of writes in memory.
    EXPECT_EQ(PlayerPrefs::Checksum(), first);
}

// The child writes, flushes, writes more without flushing and is killed with
// SIGKILL; the parent reopens the store and finds every flushed value.
TEST(PlayerPrefsCrash, FlushedValuesSurviveSigkill) {
    Engine::Testing::TempFolder folder;
    constexpr int kFlushed = 500;
    // The child sends one byte through this pipe once its writes have reached the wanted point,
    // and the parent blocks until it arrives.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // The store is opened after the fork, in the child, because an SQLite connection must not
        // be carried across a fork.
        PlayerPrefs::Open(folder.Path());
        for (int i = 0; i < kFlushed; ++i) {
            PlayerPrefs::SetInt("int" + std::to_string(i), i * 3);
            PlayerPrefs::SetString("text" + std::to_string(i), "value " + std::to_string(i));
            // Saves at i = 99, 199, 299, 399 and 499, so the last one covers the final entry and
            // nothing from the loop is left pending.
            if (i % 100 == 99) PlayerPrefs::Save();
        }
        PlayerPrefs::SetInt("unflushed", 1);
        const char byte = 1;
        [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
        // Keeps the child from returning into the test runner; the loop is needed because pause()
        // returns after a handled signal.
        for (;;)
            ::pause();
    }

    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // fails the test instead of blocking.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // SIGKILL cannot be caught, so no Close or destructor runs in the child.
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    // Waits until the child is really gone, and with it its locks on the file, before the parent
    // opens the store.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PlayerPrefs::Open(folder.Path());
    ASSERT_TRUE(PlayerPrefs::IsOpen());
    for (int i = 0; i < kFlushed; ++i) {
        ASSERT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), -1), i * 3) << i;
        ASSERT_EQ(PlayerPrefs::GetString("text" + std::to_string(i)), "value " + std::to_string(i)) << i;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("unflushed"));
    PlayerPrefs::Close();
}

// Saves keep coming, a pair of values in each, and the process is killed in the middle of them
// (their flushes running on the writer thread): the store opens with one whole save, the two
// values of one save together.
TEST(PlayerPrefsCrash, KilledWhileSavingOpensWithAWholeSave) {
    Engine::Testing::TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        PlayerPrefs::Open(folder.Path());
        const std::string padding(2000, 'p'); // saves of a model's size, so some are mid-write
        for (int save = 1;; ++save) {
            // The number is written at both ends of the batch, with the large text between them,
            // so a partly applied save would show as a mismatch.
            PlayerPrefs::SetInt("first", save);
            PlayerPrefs::SetString("model", padding + std::to_string(save));
            PlayerPrefs::SetInt("second", save);
            PlayerPrefs::Save();
            // Sent once, after the 50th Save() has returned; the loop then goes on saving until
            // the kill.
            if (save == 50) {
                const char byte = 1;
                [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
            }
        }
    }

    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::usleep(20'000);
    // The short sleep lets more saves run, so the kill lands at an arbitrary point among them.
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PlayerPrefs::Open(folder.Path());
    ASSERT_TRUE(PlayerPrefs::IsOpen());
    const int first = PlayerPrefs::GetInt("first", -1);
    // Save 50 had returned before the byte was sent, and later saves only raise the number.
    EXPECT_GE(first, 50);
    // Any number from 50 up is fine, but both must agree: 73 beside 72 would be parts of two
    // saves.
    EXPECT_EQ(PlayerPrefs::GetInt("second", -1), first);
    EXPECT_EQ(PlayerPrefs::GetString("model"), std::string(2000, 'p') + std::to_string(first));
    PlayerPrefs::Close();
}

// A save returns before its flush; waiting for the flush returns once it is done, and a store
// with nothing saved, or none open, does not wait.
TEST_F(PlayerPrefsTest, WaitingForTheFlushReturnsAfterSaves) {
    // Nothing has been saved yet, so there is no flush to wait for.
    PlayerPrefs::WaitUntilFlushed();
    for (int i = 0; i < 20; ++i) {
        PlayerPrefs::SetInt("cash", i);
        PlayerPrefs::Save();
    }
    PlayerPrefs::WaitUntilFlushed();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 19);
    PlayerPrefs::Close();
    // No store is open now. TearDown then calls Close() once more, so closing twice has to be
    // harmless.
    PlayerPrefs::WaitUntilFlushed();
}

} // namespace
