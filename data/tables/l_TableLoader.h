#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/MigrationConfig.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Coroutine.h"
#include "engine/files/Bytes.h"

namespace Game::Config {

// How a table load ended. A load takes a table set whole or not at all: every table of the
// set parsed, or every table keeps the rows it had.
struct TableLoadStatus {
    bool Succeeded = false;
    std::string Error;                     // why the load failed (or why the server's set was refused)
    std::vector<std::string> FailedTables; // tables of the refused set that did not parse
    bool FromCache = false;                // the tables came from the cached set
};

// One table load: the information bundle and every table bundle, downloaded (online) or read
// from the cache in the persistent data folder (offline), checked and parsed in the order of
// "l_TableInfo". The online routines run on the engine's coroutines on the main thread; every
// routine ends, and the load's Status() then says how it went.
//
// The cache holds one whole set: an online load keeps the downloaded set in memory, checks
// every bundle's CRC, parses every table, and only then writes the set to a staging folder
// that replaces the cached one in one step. Any failure (a request, a CRC, a parse, the
// deadline) leaves the cached set as it was and the load goes on with it.
class l_TableLoader {
public:
    l_TableLoader();
    ~l_TableLoader();
    l_TableLoader(const l_TableLoader&) = delete;
    l_TableLoader& operator=(const l_TableLoader&) = delete;

    std::vector<std::string> TableList;
    std::map<std::string, std::string> AssetBundleMappingDic;
    std::map<std::string, std::optional<int>> AssetBundleVersionDic; // bundle -> Crc (empty when not given)
    std::optional<Engine::Bytes> DownloadedTableInfoBuffer;
    std::map<std::string, Engine::Bytes> DownloadedAssetBundleList;
    std::map<std::string, std::unique_ptr<Engine::AssetBundle>> AssetBundleDic;
    bool fileload = false;

    // The online steps, in the order the connect sequence runs them. The first starts the
    // table step's deadline (setting "tableLoadDeadlineSeconds", 60), or the launch's when
    // that one is earlier (SetDeadline).
    void SetDeadline(std::chrono::steady_clock::time_point launchDeadline) { launchDeadline_ = launchDeadline; }
    Engine::Coroutine VersionCheck(std::string address);
    Engine::Coroutine FileLoadTableinfoAndDatabase(std::string address);
    Engine::Coroutine LoadTableData();
    void UnLoadAssetBundles();

    // The whole online load with its progress steps (0.3, 0.4, 0.5, 0.8, then 1.0 when done),
    // addressed by MigrationConfig. Always ends with a status.
    Engine::Coroutine LoadOnline(std::function<void(float)> onProgress = {});

    // The whole load from the cache, at once. A second call on the same loader does nothing.
    TableLoadStatus FileLoadData();

    // Called after every failed request; shows nothing.
    void ShowNetworkErrorPopup() {}

    bool IsDone() const { return done_; }
    const TableLoadStatus& Status() const { return status_; }

    // Caps on the information lists: more listed tables or columns refuse the list.
    static constexpr std::size_t MaxListedTables = 1024;

private:
    struct TableInfoLists {
        std::vector<std::string> tables;
        std::map<std::string, std::string> mapping;
        std::map<std::string, std::optional<int>> versions;
    };

    Engine::Coroutine Download(std::string address, std::optional<Engine::Bytes>& body);
    Engine::Coroutine WWWTableinfoBundle(std::string address);
    Engine::Coroutine WWWTableDatabaseBundleList();
    static std::optional<std::string> ReadLists(const Engine::Bytes& tableInfoBundle, TableInfoLists& lists);
    bool PopulateLists(const Engine::Bytes& tableInfoBundle);
    const std::string* BundleOf(const std::string& table);
    std::optional<std::string> CheckBundle(const std::string& bundle, const Engine::Bytes& bytes) const;
    bool FileLoadDatabaseFromTableinfos();
    bool ParseAndInstall();
    bool LoadCachedSet();
    void CacheDownloadedSet();
    void RejectDownloadedSet(const std::string& why);
    void Finish(bool succeeded);
    bool Fail(std::string error);
    bool PastDeadline() const;

    MigrationConfig::Migration migration_;
    TableLoadStatus status_;
    bool failed_ = false; // the downloaded set cannot be used (the cached one may still be)
    bool done_ = false;
    bool online_ = false;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::optional<std::chrono::steady_clock::time_point> launchDeadline_;
    Engine::Bytes stagedTableInfo_;                     // the downloaded set, cached once it parsed
    std::map<std::string, Engine::Bytes> stagedBundles_;
};

} // namespace Game::Config
