/*
 * Keeps preferences in a sorted map backed by one SQLite table. Opening loads the rows into
 * values_; after that, reads touch only memory, while Set() and Erase() change the map and note
 * the key in dirty_. Commit() brings the table in line with the map inside one transaction, then
 * tells the flusher that the log has grown. A dirty key that is in the map means a row to write,
 * and one that is missing from it means a row to delete.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/WalFlusher.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

namespace Engine {
namespace {

// Values are stored with a type column so an int and a string never read as each other.
constexpr int kIntType = 0;
// Both type numbers are stored in the database, so changing them would make rows already saved
// read wrongly or be ignored.
constexpr int kStringType = 1;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The v2 close tolerates statements that are not finalized yet: SQLite then puts off the real
// close until the last one is gone.
struct ConnectionDeleter {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

void LogSqlError(sqlite3* connection, std::string_view what) {
    Log::Error("prefs: " + std::string(what) + ": " + sqlite3_errmsg(connection));
}

// SQLite allocates the message, so it has to go back through sqlite3_free, which accepts null.
bool Execute(sqlite3* connection, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(connection, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::Error(std::string("prefs: ") + sql + ": " + (message ? message : "unknown error"));
    sqlite3_free(message);
    return false;
}

// The persistent flag tells SQLite that the statement will be kept and reused for long. A null
// result has already been logged.
Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        LogSqlError(connection, sql);
        return nullptr;
    }
    return Statement(statement);
}

// Reset and unbinding happen on failure too, so the statement can be used again and keeps no
// pointer to text its caller bound without a copy.
bool StepToDone(sqlite3* connection, sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result == SQLITE_DONE) return true;
    LogSqlError(connection, "write");
    return false;
}

Connection OpenConnection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a connection even when opening fails, so it is owned before the result
    // is checked and gets closed on the error path. Only when there is no connection at all does
    // the message come from the result code.
    Connection connection(raw);
    if (result != SQLITE_OK) {
        Log::Error("prefs: cannot open " + file.string() + ": " +
                   (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result)));
        return nullptr;
    }
    // Waits up to 2000 ms for a lock held by another connection before giving up as busy.
    sqlite3_busy_timeout(raw, 2000);
    return connection;
}

// WAL without a flush in the commit: a committed transaction is in the log before Commit()
// returns, so a process killed mid-write leaves the last commit readable; the log's flush to the
// disk runs on the store's writer thread (see WalFlusher), not in the game's frame.
bool Configure(sqlite3* connection) {
    // Opening a connection does not yet read the file, so a file that is not a database is first
    // noticed here. The value column has no declared type and therefore keeps ints and text as
    // they were bound.
    return Execute(connection, "PRAGMA journal_mode=WAL") && Execute(connection, "PRAGMA synchronous=NORMAL") &&
           Execute(connection, "CREATE TABLE IF NOT EXISTS prefs("
                               "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL"
                               ") WITHOUT ROWID");
}

// The log and shared-memory files must go along with the database, or a fresh one would find
// another database's log beside it. For example, prefs.db-wal becomes prefs.db-wal.broken,
// replacing an earlier file of that name. TryOpen() has released its connection by the time this
// runs.
void MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, from.string() + ".broken", error);
        if (error) Log::Error("prefs: cannot move aside " + from.string() + ": " + error.message());
    }
}

// Continues from the hash passed in, so successive calls act like one call over the joined bytes.
// The unsigned byte keeps values above 127 from being sign-extended, and the multiplication wraps
// at 64 bits.
void Fnv1a(std::uint64_t& hash, std::string_view bytes) {
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
}

} // namespace

// Members are destroyed in reverse order, so the statements declared after the connection are
// finalized before it closes.
struct PrefsStore::Database {
    Connection connection;
    Statement upsert;
    Statement erase;
    Statement eraseAll;
    Statement selectAll;
};

PrefsStore::PrefsStore(std::unique_ptr<Database> database) : db_(std::move(database)) {}

PrefsStore::~PrefsStore() {
    flusher_.reset(); // the last flush runs before the connection closes
}

// The second attempt happens only after a damaged file was moved aside; other failures return at
// once and leave the file in place.
std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int errorCode = SQLITE_OK;
        if (auto store = TryOpen(file, errorCode)) return store;
        // Only a file that is not a database (or is damaged) is moved aside; a full
        // or read-only disk must never cost the player their stored values.
        if (errorCode != SQLITE_NOTADB && errorCode != SQLITE_CORRUPT) return nullptr;
        if (attempt == 0) {
            Log::Error("prefs: " + file.string() +
                       " is not a readable store; keeping it as .broken, starting fresh");
            MoveAside(file);
        }
    }
    return nullptr;
}

// If the connection itself cannot be opened, errorCode keeps the caller's SQLITE_OK, so Open()
// gives up without moving the file.
std::unique_ptr<PrefsStore> PrefsStore::TryOpen(const std::filesystem::path& file, int& errorCode) {
    auto database = std::make_unique<Database>();
    database->connection = OpenConnection(file);
    if (!database->connection) return nullptr;
    sqlite3* connection = database->connection.get();
    if (Configure(connection)) {
        database->upsert =
            Prepare(connection, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
        database->erase = Prepare(connection, "DELETE FROM prefs WHERE key = ?1");
        database->eraseAll = Prepare(connection, "DELETE FROM prefs");
        database->selectAll = Prepare(connection, "SELECT key, type, value FROM prefs");
    }
    // A failed Configure() leaves all four statements null, so this check catches that case as
    // well as a failed Prepare().
    if (!database->upsert || !database->erase || !database->eraseAll || !database->selectAll) {
        errorCode = sqlite3_errcode(connection);
        return nullptr;
    }
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(database)));
    if (store->LoadAll()) {
        // Started only after loading has worked, so a failed attempt leaves no thread behind.
        // SQLite names the log by adding -wal to the database's name.
        store->flusher_ = std::make_unique<WalFlusher>(file.string() + "-wal");
        return store;
    }
    errorCode = sqlite3_errcode(store->db_->connection.get());
    return nullptr;
}

// Fills values_ directly rather than through Set(), so loaded keys are not marked dirty.
bool PrefsStore::LoadAll() {
    sqlite3* connection = db_->connection.get();
    sqlite3_stmt* statement = db_->selectAll.get();
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its length. Passing the length keeps NUL bytes inside a key.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(statement, 0));
        const int type = sqlite3_column_int(statement, 1);
        if (type == kIntType) {
            values_[std::move(key)] = static_cast<int>(sqlite3_column_int64(statement, 2));
        } else if (type == kStringType) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            values_[std::move(key)] = std::string(text ? text : "", sqlite3_column_bytes(statement, 2));
        } else {
            // The row stays in the table, out of reach of Find() and Erase(), until its key is set
            // or everything is cleared.
            Log::Warning("prefs: key '" + key + "' has unknown type " + std::to_string(type) + "; ignored");
        }
    }
    sqlite3_reset(statement);
    if (result == SQLITE_DONE) return true;
    LogSqlError(connection, "read");
    // Drops the rows read so far, so a half-loaded map is never used.
    values_.clear();
    return false;
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// The key is marked dirty even if the value is unchanged. The lookup in dirty_ comes first to
// avoid building a string for a key already marked.
void PrefsStore::Set(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

// A key missing from the map needs no mark: it has no value to delete, or an earlier erase already
// marked it.
void PrefsStore::Erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

// Earlier marks are dropped because deleting all rows covers them. Keys set afterwards are marked
// anew: Clear() and then Set("a", 1) commits as a full delete followed by one insert.
void PrefsStore::Clear() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool PrefsStore::Commit() {
    if (!HasPendingChanges()) return true;
    sqlite3* connection = db_->connection.get();
    // IMMEDIATE takes the write lock at the start, so a database locked by another writer fails
    // here, before any row is touched.
    if (!Execute(connection, "BEGIN IMMEDIATE")) return false;
    if (!WritePending() || !Execute(connection, "COMMIT")) {
        // Some errors make SQLite roll back by itself, which turns autocommit back on; a ROLLBACK
        // would then fail for lack of a transaction.
        if (!sqlite3_get_autocommit(connection)) Execute(connection, "ROLLBACK");
        return false;
    }
    // The marks are cleared only after COMMIT has succeeded, which is what lets a failed commit be
    // tried again whole.
    dirty_.clear();
    clearAll_ = false;
    if (flusher_) flusher_->Committed();
    return true;
}

void PrefsStore::WaitUntilFlushed() {
    if (flusher_) flusher_->WaitUntilFlushed();
}

// Copies what is in the database, not what is in memory, so pending changes have to be committed
// first, as PlayerPrefs::BackUp() does.
bool PrefsStore::CopyTo(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored); // VACUUM INTO writes only a new file
    sqlite3* connection = db_->connection.get();
    Statement copy = Prepare(connection, "VACUUM INTO ?1");
    if (!copy) return false;
    const std::string path = file.string();
    sqlite3_bind_text(copy.get(), 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
    if (!StepToDone(connection, copy.get())) {
        Log::Error("prefs: cannot copy the database to " + path);
        return false;
    }
    return true;
}

// Must run inside the transaction Commit() opened. The full delete comes before the dirty keys, or
// it would wipe the values set after Clear().
bool PrefsStore::WritePending() {
    sqlite3* connection = db_->connection.get();
    if (clearAll_ && !StepToDone(connection, db_->eraseAll.get())) return false;
    for (const std::string& key : dirty_) {
        const Value* value = Find(key);
        sqlite3_stmt* statement = value ? db_->upsert.get() : db_->erase.get();
        // Keys and values are always bound, never spliced into the SQL text.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* number = value ? std::get_if<int>(value) : nullptr) {
            sqlite3_bind_int(statement, 2, kIntType);
            sqlite3_bind_int(statement, 3, *number);
        } else if (const std::string* text = value ? std::get_if<std::string>(value) : nullptr) {
            sqlite3_bind_int(statement, 2, kStringType);
            // Bound without a copy: the text stays in values_, unchanged, until StepToDone() has
            // run the statement and cleared its bindings.
            sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
        if (!StepToDone(connection, statement)) return false;
    }
    return true;
}

// Hashes the map in memory, so uncommitted changes count too. The key "a" with the int 12 adds the
// bytes a, NUL, i, 1, 2, NUL; the string "12" would have s in place of i and so hash differently.
std::uint64_t PrefsStore::Checksum() const {
    std::uint64_t hash = EmptyChecksum;
    for (const auto& [key, value] : values_) {
        Fnv1a(hash, key);
        // The explicit length is needed: built from the literal alone, the view would end at the
        // NUL and be empty.
        Fnv1a(hash, std::string_view("\0", 1));
        if (const int* number = std::get_if<int>(&value)) {
            Fnv1a(hash, "i");
            Fnv1a(hash, std::to_string(*number));
        } else {
            Fnv1a(hash, "s");
            Fnv1a(hash, std::get<std::string>(value));
        }
        Fnv1a(hash, std::string_view("\0", 1));
    }
    return hash;
}

} // namespace Engine
