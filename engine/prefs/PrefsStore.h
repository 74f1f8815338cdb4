#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class WalFlusher;

// One open preference database. Every value is held in memory for reads; writes
// mark their key dirty and Commit() writes the dirty keys in one SQLite
// transaction, so a commit is all or nothing and a failed one is retried whole.
// A commit is in the database's write-ahead log when Commit() returns (it survives the process
// being killed, other readers see it); its flush to the disk follows on a writer thread
// (WalFlusher), which WaitUntilFlushed() waits for.
class PrefsStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Opens or creates the database file. A file that is not a readable database is
    // moved aside (same name + ".broken") and a fresh store is made. Null (logged)
    // when even a fresh store cannot be made.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();
    // Writes every pending change; false (logged) when the disk refused it, in
    // which case the changes stay pending for the next commit.
    bool Commit();
    bool HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    // Returns once every commit so far is flushed to the disk.
    void WaitUntilFlushed();
    // Writes a consistent copy of the committed database to another file (replaced if there);
    // false (logged) on failure.
    bool CopyTo(const std::filesystem::path& file);

    const Values& All() const { return values_; }
    // FNV-1a (64-bit) over every key in sorted order: key, NUL, 'i' or 's', the
    // value (ints in decimal), NUL. Stable across runs and builds.
    std::uint64_t Checksum() const;
    static constexpr std::uint64_t EmptyChecksum = 14695981039346656037ull;

private:
    struct Database;
    explicit PrefsStore(std::unique_ptr<Database> database);
    static std::unique_ptr<PrefsStore> TryOpen(const std::filesystem::path& file, int& errorCode);
    bool LoadAll();
    bool WritePending();

    std::unique_ptr<Database> db_;
    std::unique_ptr<WalFlusher> flusher_; // after db_: stops (flushing) before the database closes
    Values values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
};

} // namespace Engine
