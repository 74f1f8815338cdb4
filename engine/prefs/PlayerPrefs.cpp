/*
 * Forwards static preference calls to one process-wide PrefsStore, which reads and writes open on
 * demand through Current(). Writes stay in the store's memory until a commit, which comes from
 * Save(), BackUp(), Close() or the end of the outermost commit scope. Without a store, writes do
 * nothing and reads give their defaults.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/PrefsStore.h"

#include <memory>
#include <system_error>

namespace Engine {
namespace {

// Returns a reference to the pointer itself, so that Open() and Close() can replace the store.
std::unique_ptr<PrefsStore>& Store() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// The open store, opening the one in the persistent data folder on first use.
PrefsStore* Current() {
    // A failed open leaves the pointer null, so the next call through here tries again.
    if (!Store() && !Application::persistentDataPath().empty()) {
        PlayerPrefs::Open(Application::persistentDataPath());
    }
    if (!Store()) Log::Error("prefs: no store is open (no persistent data folder set)");
    return Store().get();
}

// Open one-commit scopes; Save() inside them is deferred to the outermost one's end.
int g_commitScopeDepth = 0;

} // namespace

// The old store is closed first, so if the folder cannot be created no store is open afterwards.
void PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    Close();
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        Log::Error("prefs: cannot create " + dataFolder.string() + ": " + error.message());
        return;
    }
    Store() = PrefsStore::Open(dataFolder / FileName);
}

// Destroying the store also waits for its last flush, so this can block on the disk.
void PlayerPrefs::Close() {
    if (!Store()) return;
    Store()->Commit();
    Store().reset();
}

bool PlayerPrefs::IsOpen() {
    return Store() != nullptr;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (PrefsStore* store = Current()) store->Set(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const PrefsStore* store = Current();
    const PrefsStore::Value* value = store ? store->Find(key) : nullptr;
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsStore* store = Current()) store->Set(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const PrefsStore* store = Current();
    const PrefsStore::Value* value = store ? store->Find(key) : nullptr;
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    const PrefsStore* store = Current();
    return store && store->Find(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = Current()) store->Erase(key);
}

void PlayerPrefs::DeleteAll() {
    if (PrefsStore* store = Current()) store->Clear();
}

void PlayerPrefs::Save() {
    if (g_commitScopeDepth > 0) return; // the outermost scope commits everything at its end
    if (PrefsStore* store = Current()) store->Commit();
}

// Uses Store() rather than Current(): with no store open there is nothing to wait for, and none
// gets opened.
void PlayerPrefs::WaitUntilFlushed() {
    if (Store()) Store()->WaitUntilFlushed();
}

bool PlayerPrefs::BackUp(const std::filesystem::path& file) {
    PrefsStore* store = Current();
    // Commits directly, since Save() would return early inside a commit scope and the copy would
    // lack the pending values.
    if (store == nullptr || !store->Commit()) return false;
    return store->CopyTo(file);
}

void PlayerPrefs::BeginCommitScope() {
    ++g_commitScopeDepth;
}

void PlayerPrefs::EndCommitScope() {
    // With two nested scopes the inner end takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and commits.
    if (--g_commitScopeDepth > 0) return;
    g_commitScopeDepth = 0;
    // Writes made inside the scope without a Save() are committed too: the scope is the save.
    if (Store() && Store()->HasPendingChanges()) Store()->Commit();
}

int PlayerPrefs::CommitScopeDepth() {
    return g_commitScopeDepth;
}

std::uint64_t PlayerPrefs::Checksum() {
    const PrefsStore* store = Current();
    return store ? store->Checksum() : PrefsStore::EmptyChecksum;
}

} // namespace Engine
