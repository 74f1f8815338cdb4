#pragma once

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

// How a table load ended. A load that fails keeps every table's rows as they were; a load
// that succeeds may still list tables that kept their old rows (a missing text, a text that
// does not parse, a UI text table with a repeated id).
struct TableLoadStatus {
    bool Succeeded = false;
    std::string Error;                     // why the load failed
    std::vector<std::string> FailedTables; // tables that kept their previous rows
};

// One table load: the information bundle and every table bundle, downloaded (online) or read
// from the cache in the persistent data folder (offline), opened and parsed in the order of
// "l_TableInfo". The online routines run on the engine's coroutines on the main thread; every
// routine ends, and the load's Status() then says how it went.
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

    // The online steps, in the order the connect sequence runs them.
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

private:
    Engine::Coroutine Download(std::string address, std::optional<Engine::Bytes>& body);
    Engine::Coroutine WWWTableinfoBundle(std::string address);
    Engine::Coroutine WWWTableDatabaseBundleList();
    bool FileLoadTableinfoData();
    struct TableInfoLists {
        std::vector<std::string> tables;
        std::map<std::string, std::string> mapping;
        std::map<std::string, std::optional<int>> versions;
    };
    static std::optional<std::string> ReadLists(const std::string& tableInfo, const std::string& mapping,
                                                const std::string& versions, TableInfoLists& lists);
    bool PopulateLists(const std::string& tableInfo, const std::string& mapping, const std::string& versions);
    bool FileLoadDatabaseFromTableinfos();
    void ParseTables();
    const std::string* BundleOf(const std::string& table);
    bool Fail(std::string error);

    MigrationConfig::Migration migration_;
    TableLoadStatus status_;
    bool failed_ = false;
    bool done_ = false;
};

} // namespace Game::Config
