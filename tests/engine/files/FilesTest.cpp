/*
 * Checks reading, writing, listing and deleting through Files on a real disk, with a fresh
 * temporary folder for each fixture test. The tests set up their state with Files itself, then
 * check both the returned result and what is left on disk. Where failure matters they also capture
 * the log, since an ordinary absence has to stay silent while a real failure has to be reported as
 * an error. The path segment check at the end needs no disk and so uses no fixture.
 */
#include "engine/files/Files.h"
#include "engine/core/Log.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;

class FilesTest : public ::testing::Test {
protected:
    Engine::Testing::TempFolder folder;
};

TEST_F(FilesTest, WritesCreateFoldersAndReadBackExactly) {
    const auto file = folder / "China/Android/l_tableinfo";
    // Zero bytes at the start and in the middle would cut the data short if it were ever handled
    // as a C string, and 255 would expose a signed conversion.
    const Engine::Bytes bytes = {0, 1, 2, 255, 0, 'P', 'K'};
    ASSERT_TRUE(Files::WriteBytes(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);

    ASSERT_TRUE(Files::WriteText(file, "客栈\nline two"));
    EXPECT_EQ(Files::ReadText(file), "客栈\nline two");
    ASSERT_TRUE(Files::WriteText(file, ""));
    EXPECT_EQ(Files::ReadText(file), "");
    // Only the target is left in the folder: no temp files.
    EXPECT_EQ(Files::ListFiles(file.parent_path()), std::vector<std::string>{"l_tableinfo"});
}

// A missing file is an expected answer, so the result converts to false and nothing is logged,
// even when the parent folders are missing too.
TEST_F(FilesTest, AMissingFileReadsEmptyWithoutComplaint) {
    LogCapture log;
    EXPECT_FALSE(Files::ReadBytes(folder / "nothing.bin"));
    EXPECT_FALSE(Files::ReadText(folder / "no/such/folder/file.txt"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, ReadingAFolderFailsWithALoggedReason) {
    LogCapture log;
    EXPECT_FALSE(Files::ReadBytes(folder.Path()));
    // The message has to contain the path, so that the log tells which read failed.
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder.Path().string()));
}

// A write that cannot complete leaves whatever was there untouched and no temp file behind.
TEST_F(FilesTest, AFailedWriteLeavesTheOldStateAndNoTempFile) {
    // Prepares two different obstacles: a folder that is not empty at the target's own path, and a
    // plain file where a parent folder would be needed.
    ASSERT_TRUE(Files::CreateDirectory(folder / "save/slot"));
    ASSERT_TRUE(Files::WriteText(folder / "save/slot/keep.txt", "kept"));
    ASSERT_TRUE(Files::WriteText(folder / "blocker", "a file, not a folder"));
    LogCapture log;

    EXPECT_FALSE(Files::WriteText(folder / "save/slot", "over a folder"));
    EXPECT_FALSE(Files::WriteText(folder / "blocker/inside.txt", "under a file"));
    // Each of the two refused writes logs one error, no more.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(Files::ReadText(folder / "save/slot/keep.txt"), "kept");
    EXPECT_EQ(Files::ReadText(folder / "blocker"), "a file, not a folder");
    // ListFiles leaves out folders, so "slot" does not show up here; a temp file left beside the
    // target would.
    EXPECT_EQ(Files::ListFiles(folder / "save"), std::vector<std::string>{});
}

// A process killed between making a temp file and renaming it leaves the temp file; the next
// start removes every such file in the data folder and below, and nothing else.
TEST_F(FilesTest, StaleTempFilesOfInterruptedWritesAreRemovedAtStart) {
    // The flag says whether the file must be removed. A stale name has a leading dot, then the
    // target's name, ".tmp-" and six letters or digits, as in ".l_tableinfo.tmp-ZZ9zz9". The other
    // rows each miss at least one of these parts.
    const std::pair<const char*, bool> files[] = {
        {"channel_account.json", false},
        {".channel_account.json.tmp-a1B2c3", true},
        {"China/Android/l_tableinfo", false},
        {"China/Android/.l_tableinfo.tmp-ZZ9zz9", true},
        {".hidden-but-not-temp", false},
        {"notes.tmp-abcdef", false},     // not one of ours: no leading dot
        {".short.tmp-abc", false},       // not six letters
        {".save.json.tmp-abc_ef", false} // not made by mkostemp
    };
    for (const auto& [name, stale] : files)
        ASSERT_TRUE(Files::WriteText(folder / name, "x")) << name;

    // One match lies at the top and one in China/Android, so a count of 2 also proves that the
    // search goes into subfolders.
    EXPECT_EQ(Files::RemoveStaleTempFiles(folder.Path()), 2);
    for (const auto& [name, stale] : files)
        EXPECT_EQ(Files::Exists(folder / name), !stale) << name;
    // A folder that does not exist counts as nothing to remove.
    EXPECT_EQ(Files::RemoveStaleTempFiles(folder / "missing"), 0);
}

TEST_F(FilesTest, DeletesFilesAndFolders) {
    ASSERT_TRUE(Files::WriteText(folder / "Patch/Fix/fix.lua", "x"));
    ASSERT_TRUE(Files::WriteText(folder / "Patch/Fix/b.txt", "y"));
    // fix.lua was written first but b.txt is expected first: the names come back sorted, not in
    // order of creation.
    EXPECT_EQ(Files::ListFiles(folder / "Patch/Fix"), (std::vector<std::string>{"b.txt", "fix.lua"}));

    EXPECT_TRUE(Files::DeleteFile(folder / "Patch/Fix/fix.lua"));
    EXPECT_FALSE(Files::Exists(folder / "Patch/Fix/fix.lua"));
    EXPECT_TRUE(Files::DeleteFile(folder / "Patch/Fix/fix.lua")) << "deleting a missing file succeeds";
    {
        // The inner scope limits the capture to this one refused deletion, so the count covers
        // nothing else.
        LogCapture log;
        EXPECT_FALSE(Files::DeleteFile(folder / "Patch")) << "a folder is not deleted as a file";
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // Removes the whole tree, since Fix and b.txt are still inside. Repeating the call below
    // succeeds, as it does for a missing file.
    EXPECT_TRUE(Files::DeleteDirectory(folder / "Patch"));
    EXPECT_FALSE(Files::IsDirectory(folder / "Patch"));
    EXPECT_TRUE(Files::DeleteDirectory(folder / "Patch"));
}

// Letters, digits, '.', '_' and '-' pass, while separators, spaces, control characters and
// non-ASCII bytes do not. "." and ".." are refused as whole names because they mean folders; "..."
// is an ordinary name and passes.
TEST(FilesSafeSegment, OnlyPlainNamesPass) {
    const std::pair<const char*, bool> cases[] = {
        {"l_tableinfo", true}, {"China", true},   {"1.0.1", true}, {"bundle-2_x", true}, {"", false},
        {".", false},          {"..", false},     {"../x", false}, {"a/b", false},       {"a\\b", false},
        {"/etc", false},       {"name\n", false}, {"中文", false}, {"a b", false},       {"...", true},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(Files::IsSafePathSegment(name), safe) << name;
}

} // namespace
