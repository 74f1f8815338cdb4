#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The stored preferences: a key-value store of ints and strings kept in an SQLite
// database in the persistent data folder. Writes are buffered until Save() (commit);
// a saved value survives the process being killed. Main thread only.
// Used before Open(), the store opens itself in Application::persistentDataPath().
// Close() flushes; the app closes the store at quit. A read of a key stored with
// the other type gives the default, as a missing key does. A saved value survives the
// process being killed at once and a power cut once its flush (on a writer thread) is done.
class PlayerPrefs {
public:
    // Opens (creating if needed) the store in the given folder; closes any open one.
    static void Open(const std::filesystem::path& dataFolder);
    static void Close();
    static bool IsOpen();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits every pending write (readable after a crash at once); inside a PrefsCommitScope the commit waits for the
    // outermost scope's end.
    static void Save();
    // Returns once every saved value is flushed to the disk (saves return before their flush):
    // a pause, a hotel switch and a quit wait here. Close() waits too.
    static void WaitUntilFlushed();
    // Saves, then writes a copy of the whole store to the file (replaced if there).
    static bool BackUp(const std::filesystem::path& file);

    // The database file inside the data folder.
    static constexpr const char* FileName = "prefs.db";
    // A stable checksum of every stored key and value (see PrefsStore::Checksum).
    static std::uint64_t Checksum();

private:
    friend class PrefsCommitScope;
    static void BeginCommitScope();
    static void EndCommitScope();
    static int CommitScopeDepth();
};

} // namespace Engine
