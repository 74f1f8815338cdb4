#include "data/tables/l_TableLoader.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "data/tables/BundleCrc.h"
#include "data/tables/CSVReader.h"
#include "data/tables/FieldConversion.h"
#include "data/tables/TableError.h"
#include "data/tables/l_TableLoaderHelper.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"

namespace Game::Config {
namespace {

constexpr const char* kTableInfo = "l_TableInfo";
constexpr const char* kMapping = "l_AssetBundleMapping";
constexpr const char* kVersion = "l_AssetBundleVersion";

// The information bundle's three lists, or nothing when the bytes are not such a bundle.
struct TableInfoTexts {
    std::string tableInfo, mapping, versions;
};

std::optional<TableInfoTexts> ReadTableInfo(const Engine::Bytes& bytes) {
    auto bundle = Engine::AssetBundle::LoadFromMemory(bytes);
    if (!bundle) return std::nullopt;
    auto tableInfo = bundle->LoadTextAsset(kTableInfo);
    auto mapping = bundle->LoadTextAsset(kMapping);
    auto versions = bundle->LoadTextAsset(kVersion);
    bundle->Unload();
    if (!tableInfo || !mapping || !versions) return std::nullopt;
    return TableInfoTexts{std::move(*tableInfo), std::move(*mapping), std::move(*versions)};
}

bool IsReservedBundleName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "l_tableinfo";
}

// A cache file: the folder is made when missing, the file replaced atomically.
void CreateFileFromBytes(const std::filesystem::path& file, const Engine::Bytes& bytes) {
    if (!Engine::Files::WriteBytes(file, bytes))
        Engine::Log::Error("table cache not written: " + file.string());
}

} // namespace

l_TableLoader::l_TableLoader() : migration_(MigrationConfig::MigrationEnum()) {}

l_TableLoader::~l_TableLoader() {
    UnLoadAssetBundles();
}

bool l_TableLoader::Fail(std::string error) {
    if (!failed_) {
        Engine::Log::Error("table load failed: " + error);
        status_.Error = std::move(error);
    }
    failed_ = true;
    status_.Succeeded = false;
    done_ = true;
    return false;
}

// One GET; a connection or protocol error leaves the body empty.
Engine::Coroutine l_TableLoader::Download(std::string address, std::optional<Engine::Bytes>& body) {
    body.reset();
    Engine::WebRequest request = Engine::WebRequest::Get(address);
    request.Send();
    co_await Engine::WaitUntil([&request] { return request.isDone(); });
    const Engine::WebResponse& response = request.response();
    if (response.succeeded()) {
        body = response.data;
        co_return;
    }
    Engine::Log::Warning("table download failed: " + address + " (" + Engine::ToString(response.result) +
                         " " + response.error + ")");
    ShowNetworkErrorPopup();
}

// A downloaded information bundle is kept (and cached) only when it opens with its three
// lists, so a damaged download never replaces the last good cache.
Engine::Coroutine l_TableLoader::WWWTableinfoBundle(std::string address) {
    std::optional<Engine::Bytes> body;
    co_await Download(address, body);
    if (!body) co_return;
    const auto texts = ReadTableInfo(*body);
    if (!texts) {
        Engine::Log::Warning("table download rejected: " + address + " is not a table-information bundle");
        ShowNetworkErrorPopup();
        co_return;
    }
    // Lists that name something unsafe fail the load before anything is cached.
    TableInfoLists lists;
    if (const auto error = ReadLists(texts->tableInfo, texts->mapping, texts->versions, lists)) {
        Fail(*error);
        co_return;
    }
    CreateFileFromBytes(MigrationConfig::GetTableinfoBundlePath(migration_), *body);
    DownloadedTableInfoBuffer = std::move(body);
}

Engine::Coroutine l_TableLoader::VersionCheck(std::string address) {
    DownloadedTableInfoBuffer.reset();
    if (failed_) co_return;
    co_await WWWTableinfoBundle(std::move(address));
}

Engine::Coroutine l_TableLoader::FileLoadTableinfoAndDatabase(std::string address) {
    if (failed_) co_return;
    if (!DownloadedTableInfoBuffer) co_await WWWTableinfoBundle(address);
    if (failed_ || !FileLoadTableinfoData()) co_return;
    DownloadedTableInfoBuffer.reset();
    co_await WWWTableDatabaseBundleList();
    if (failed_) co_return;
    FileLoadDatabaseFromTableinfos();
    DownloadedAssetBundleList.clear();
}

bool l_TableLoader::FileLoadTableinfoData() {
    std::optional<Engine::Bytes> bytes = DownloadedTableInfoBuffer;
    if (!bytes) bytes = Engine::Files::ReadBytes(MigrationConfig::GetTableinfoBundlePath(migration_));
    if (!bytes) return Fail("Both Web & Local AssetBundles are not available");
    const auto texts = ReadTableInfo(*bytes);
    if (!texts) return Fail("the table-information bundle does not open or lacks one of its lists");
    return PopulateLists(texts->tableInfo, texts->mapping, texts->versions);
}

// Reads the three lists; an error text when one does not read or names something unsafe.
std::optional<std::string> l_TableLoader::ReadLists(const std::string& tableInfo, const std::string& mapping,
                                                    const std::string& versions, TableInfoLists& lists) {
    try {
        const CSVReader tables(tableInfo), bundles(mapping), bundleVersions(versions);
        for (const CSVRow& row : tables.Rows()) {
            const std::string& table = row["TableName"];
            if (!Engine::Files::IsSafePathSegment(table)) return "unsafe table name \"" + table + "\"";
            if (std::find(lists.tables.begin(), lists.tables.end(), table) != lists.tables.end())
                return "the table " + table + " is listed twice";
            lists.tables.push_back(table);
        }
        for (const CSVRow& row : bundles.Rows()) {
            const std::string& bundle = row["AssetBundleName"];
            if (!Engine::Files::IsSafePathSegment(bundle) || IsReservedBundleName(bundle))
                return "unsafe bundle name \"" + bundle + "\"";
            if (!lists.mapping.emplace(row["TableName"], bundle).second)
                return "the table " + row["TableName"] + " is mapped twice";
        }
        for (const CSVRow& row : bundleVersions.Rows()) {
            std::optional<int> crc;
            std::string field;
            if (row.TryGetValue("Crc", field) && !field.empty()) {
                int value = 0;
                if (!TryParseTableInt(field, value)) return "the Crc \"" + field + "\" is not an integer";
                crc = value;
            }
            const std::string& bundle = row["AssetBundleName"];
            if (!Engine::Files::IsSafePathSegment(bundle)) return "unsafe bundle name \"" + bundle + "\"";
            if (!lists.versions.emplace(bundle, crc).second)
                return "the bundle " + bundle + " is versioned twice";
        }
    } catch (const TableError& error) {
        return std::string("table information: ") + error.what();
    }
    return std::nullopt;
}

bool l_TableLoader::PopulateLists(const std::string& tableInfo, const std::string& mapping,
                                  const std::string& versions) {
    TableInfoLists lists;
    if (const auto error = ReadLists(tableInfo, mapping, versions, lists)) return Fail(*error);
    TableList = std::move(lists.tables);
    AssetBundleMappingDic = std::move(lists.mapping);
    AssetBundleVersionDic = std::move(lists.versions);
    for (const std::string& table : TableList)
        if (!BundleOf(table)) return false;
    return true;
}

// The bundle of a listed table; mapping and version must both exist.
const std::string* l_TableLoader::BundleOf(const std::string& table) {
    const auto mapped = AssetBundleMappingDic.find(table);
    if (mapped == AssetBundleMappingDic.end()) {
        Fail("the table " + table + " has no bundle");
        return nullptr;
    }
    if (!AssetBundleVersionDic.count(mapped->second)) {
        Fail("the bundle " + mapped->second + " has no version");
        return nullptr;
    }
    return &mapped->second;
}

// Each bundle once, in the order of the first table that needs it. A download whose CRC is
// not its version row's, or that does not open as a bundle, counts as failed: the cache keeps
// the last good copy.
Engine::Coroutine l_TableLoader::WWWTableDatabaseBundleList() {
    std::set<std::string> requested;
    for (const std::string& table : TableList) {
        const std::string* bundle = BundleOf(table);
        if (!bundle) co_return;
        if (!requested.insert(*bundle).second) continue;
        const auto address = MigrationConfig::URL_TableDatabaseBundle(migration_, *bundle);
        const auto cacheFile = MigrationConfig::GetDataFilePath(migration_, *bundle);
        if (!address || !cacheFile) {
            Fail("no address for the bundle " + *bundle);
            co_return;
        }
        std::optional<Engine::Bytes> body;
        co_await Download(*address, body);
        if (!body) continue;
        const std::optional<int> expected = AssetBundleVersionDic[*bundle];
        if (expected && BundleCrc::AsTableInt(BundleCrc::Compute(*body)) != *expected) {
            Engine::Log::Error("table download rejected: the bundle " + *bundle + " does not match its CRC");
            ShowNetworkErrorPopup();
            continue;
        }
        if (!Engine::AssetBundle::LoadFromMemory(*body)) {
            Engine::Log::Error("table download rejected: the bundle " + *bundle + " does not open");
            ShowNetworkErrorPopup();
            continue;
        }
        CreateFileFromBytes(*cacheFile, *body);
        DownloadedAssetBundleList.emplace(*bundle, std::move(*body));
    }
}

// A cached bundle whose bytes do not open is kept as absent: its tables are skipped.
bool l_TableLoader::FileLoadDatabaseFromTableinfos() {
    for (const std::string& table : TableList) {
        const std::string* bundle = BundleOf(table);
        if (!bundle) return false;
        if (AssetBundleDic.count(*bundle)) continue;
        std::optional<Engine::Bytes> bytes;
        if (const auto downloaded = DownloadedAssetBundleList.find(*bundle);
            downloaded != DownloadedAssetBundleList.end())
            bytes = downloaded->second;
        else if (const auto file = MigrationConfig::GetDataFilePath(migration_, *bundle))
            bytes = Engine::Files::ReadBytes(*file);
        if (!bytes) return Fail("the bundle " + *bundle + " is neither downloaded nor cached");
        AssetBundleDic.emplace(*bundle, Engine::AssetBundle::LoadFromMemory(std::move(*bytes)));
    }
    return true;
}

// A table whose text is missing or does not parse keeps the rows it had; the others load.
void l_TableLoader::ParseTables() {
    for (const std::string& table : TableList) {
        const l_TableLoaderHelper::Entry* entry = l_TableLoaderHelper::Find(table);
        if (!entry) continue;
        const Engine::AssetBundle* bundle = AssetBundleDic[AssetBundleMappingDic[table]].get();
        const auto text = bundle ? bundle->LoadTextAsset(table) : std::nullopt;
        try {
            if (!text) throw TableError(table + ": no text in its bundle");
            entry->load(*text);
        } catch (const TableError& error) {
            Engine::Log::Warning(std::string("table kept its previous rows: ") + error.what());
            status_.FailedTables.push_back(table);
        }
    }
    // A repeated UI text id fails that dictionary only; the other one is still rebuilt.
    const std::pair<const char*, void (*)()> dictionaries[] = {
        {"l_UiMessageCN", &l_UiMessageCN::LoadDictionary}, {"l_UiMessageEn", &l_UiMessageEn::LoadDictionary}};
    for (const auto& [name, rebuild] : dictionaries) {
        try {
            rebuild();
        } catch (const TableError& error) {
            Engine::Log::Error(std::string("UI texts kept their previous dictionary: ") + error.what());
            status_.FailedTables.emplace_back(name);
        }
    }
}

Engine::Coroutine l_TableLoader::LoadTableData() {
    if (!failed_) {
        ParseTables();
        status_.Succeeded = true;
        done_ = true;
    }
    co_return;
}

void l_TableLoader::UnLoadAssetBundles() {
    for (auto& [name, bundle] : AssetBundleDic)
        if (bundle) bundle->Unload();
    AssetBundleDic.clear();
    DownloadedAssetBundleList.clear();
    DownloadedTableInfoBuffer.reset();
}

Engine::Coroutine l_TableLoader::LoadOnline(std::function<void(float)> onProgress) {
    const auto progress = [&](float value) {
        if (onProgress) onProgress(value);
    };
    const auto address = MigrationConfig::URL_Tableinfo(migration_);
    if (!address) {
        Fail("no address for the table information");
        co_return;
    }
    progress(0.3f);
    co_await VersionCheck(*address);
    progress(0.4f);
    co_await FileLoadTableinfoAndDatabase(*address);
    progress(0.5f);
    co_await LoadTableData();
    progress(0.8f);
    UnLoadAssetBundles();
    progress(1.0f);
}

TableLoadStatus l_TableLoader::FileLoadData() {
    if (fileload) return status_;
    if (FileLoadTableinfoData() && FileLoadDatabaseFromTableinfos()) {
        ParseTables();
        status_.Succeeded = true;
        done_ = true;
    }
    UnLoadAssetBundles();
    fileload = status_.Succeeded;
    return status_;
}

} // namespace Game::Config
