/*
 * Brings a complete set of table bundles into use, from the server if possible and otherwise from
 * the disk cache. LoadOnline downloads the information bundle, then each data bundle it lists, and
 * LoadTableData parses them and writes them to the cache. Any failure sets failed_, which makes
 * the later download steps return early and sends LoadTableData to the cached set. FileLoadData
 * uses the cache alone. Rows are swapped in only after every table the build reads has parsed, so
 * a refused set leaves the rows in use as they were.
 */
#include "data/tables/l_TableLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <unordered_set>

#include "data/tables/BundleCrc.h"
#include "data/tables/CSVReader.h"
#include "data/tables/FieldConversion.h"
#include "data/tables/StagedRows.h"
#include "data/tables/TableError.h"
#include "data/tables/l_TableLoaderHelper.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"

namespace Game::Config {
namespace {

// Names of the texts ReadLists takes from the information bundle; a bundle lacking one of them is
// refused.
constexpr const char* kTableInfo = "l_TableInfo";
constexpr const char* kMapping = "l_AssetBundleMapping";
constexpr const char* kVersion = "l_AssetBundleVersion";
constexpr const char* kNothingAvailable = "Both Web & Local AssetBundles are not available";

// Compares in lower case, so "L_TableInfo" is refused as well. The cast to unsigned char matters
// because tolower is undefined for negative values.
bool IsReservedBundleName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "l_tableinfo";
}

// The staging folder beside the cache folder, on the same file system so it can replace it.
std::filesystem::path StagingFolderOf(const std::filesystem::path& cacheFolder) {
    // The suffix joins the last name: "cache/tables" gives the sibling "cache/tables.staging". A
    // path ending in a separator would give a child folder instead.
    return cacheFolder.string() + ".staging";
}

// The UI text dictionaries are rebuilt from the rows in use; a repeated id throws TableError.
void RebuildDictionaries() {
    l_UiMessageCN::LoadDictionary();
    l_UiMessageEn::LoadDictionary();
}

} // namespace

// The migration chosen here supplies all the addresses and cache paths used later, so downloads
// and cache belong together.
l_TableLoader::l_TableLoader() : migration_(MigrationConfig::MigrationEnum()) {}

l_TableLoader::~l_TableLoader() {
    UnLoadAssetBundles();
}

// Logs each error but keeps only the first in the status, since later ones tend to follow from it.
// It returns false so that bool methods can end with "return Fail(...)".
bool l_TableLoader::Fail(std::string error) {
    Engine::Log::Error("table load: " + error);
    if (!failed_) status_.Error = std::move(error);
    failed_ = true;
    return false;
}

void l_TableLoader::Finish(bool succeeded) {
    status_.Succeeded = succeeded;
    done_ = true;
}

// False until the first Download has set a deadline.
bool l_TableLoader::PastDeadline() const {
    return deadline_ && std::chrono::steady_clock::now() >= *deadline_;
}

// One GET; a connection or protocol error leaves the body empty. A request never outlives
// the table step's deadline.
Engine::Coroutine l_TableLoader::Download(std::string address, std::optional<Engine::Bytes>& body) {
    body.reset();
    // The deadline is set once, by the first request, and shared by all that follow, so many
    // bundles cannot stretch the step. With a setting of 60 and a launch deadline 20 seconds away,
    // 20 seconds remain for everything.
    if (!deadline_) {
        const int seconds = std::max(1, Engine::Settings::GetInt("tableLoadDeadlineSeconds", 60));
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        if (launchDeadline_) deadline_ = std::min(*deadline_, *launchDeadline_);
    }
    if (PastDeadline()) {
        Fail("the table step ran past its deadline");
        co_return;
    }
    Engine::WebRequest request = Engine::WebRequest::Get(address);
    const auto left = std::chrono::duration<double>(*deadline_ - std::chrono::steady_clock::now()).count();
    // Rounds up to whole seconds with a minimum of 1, as a timeout of 0 would not count as a
    // limit: 12.3 seconds left gives 13. A shorter timeout the request already has is kept.
    const int leftSeconds = std::max(1, static_cast<int>(std::ceil(left)));
    if (request.Timeout() <= 0 || request.Timeout() > leftSeconds) request.SetTimeout(leftSeconds);
    request.Send();
    // Waits on the deadline too, because the rounded timeout can end up to a second after it.
    co_await Engine::WaitUntil([this, &request] { return request.isDone() || PastDeadline(); });
    // Tests the request rather than the clock, so an answer that arrives just at the deadline is
    // still used.
    if (!request.isDone()) {
        request.Abort();
        Fail("the table step ran past its deadline at " + address);
        co_return;
    }
    const Engine::WebResponse& response = request.response();
    if (response.succeeded()) {
        body = response.data;
        co_return;
    }
    // An ordinary network error does not set failed_; the empty body tells the caller, who may try
    // again or give up. Only the deadline ends the step from in here.
    Engine::Log::Warning("table download failed: " + address + " (" + Engine::ToString(response.result) +
                         " " + response.error + ")");
    ShowNetworkErrorPopup();
}

// A downloaded information bundle is kept only when it opens with three readable lists that
// name nothing unsafe; anything else counts as a failed download.
Engine::Coroutine l_TableLoader::WWWTableinfoBundle(std::string address) {
    std::optional<Engine::Bytes> body;
    co_await Download(address, body);
    if (!body) co_return;
    // These lists serve only as a check and are dropped; PopulateLists reads the kept bytes again
    // when the set is really taken over.
    TableInfoLists lists;
    if (const auto error = ReadLists(*body, lists)) {
        Engine::Log::Warning("table download rejected: " + address + ": " + *error);
        ShowNetworkErrorPopup();
        co_return;
    }
    DownloadedTableInfoBuffer = std::move(body);
}

Engine::Coroutine l_TableLoader::VersionCheck(std::string address) {
    // Set even when the step has already failed; LoadTableData needs both this flag and a clear
    // failed_ before it parses a downloaded set.
    online_ = true;
    DownloadedTableInfoBuffer.reset();
    if (failed_) co_return;
    co_await WWWTableinfoBundle(std::move(address));
}

// Without an information bundle (two requests failed) the step ends here: no bundle is asked
// for, and the table step goes on with the cached set.
Engine::Coroutine l_TableLoader::FileLoadTableinfoAndDatabase(std::string address) {
    online_ = true;
    if (failed_) co_return;
    // The second and last attempt, made only if VersionCheck left no buffer behind.
    if (!DownloadedTableInfoBuffer) co_await WWWTableinfoBundle(address);
    if (failed_) co_return;
    if (!DownloadedTableInfoBuffer) {
        Fail("the table information could not be downloaded");
        co_return;
    }
    if (!PopulateLists(*DownloadedTableInfoBuffer)) co_return;
    // The raw bytes are kept for CacheDownloadedSet, which writes them only once the set has
    // parsed.
    stagedTableInfo_ = std::move(*DownloadedTableInfoBuffer);
    DownloadedTableInfoBuffer.reset();
    co_await WWWTableDatabaseBundleList();
    if (failed_) co_return;
    // Must run before the loop below moves the bytes out of the list it opens bundles from. Its
    // result needs no test here, as each failure also sets failed_, which LoadTableData checks.
    FileLoadDatabaseFromTableinfos();
    for (auto& [bundle, bytes] : DownloadedAssetBundleList)
        stagedBundles_[bundle] = std::move(bytes);
    DownloadedAssetBundleList.clear();
}

// Reads the three lists; an error text when the bundle does not open, a list does not read,
// names something unsafe or twice, or lists more than the caps allow. Linear in the lists.
std::optional<std::string> l_TableLoader::ReadLists(const Engine::Bytes& tableInfoBundle, TableInfoLists& lists) {
    // On an error the lists may be partly filled, so callers use them only when no error text
    // comes back. Exceptions become error texts as well, and so lead to the cached set like any
    // other refusal.
    try {
        auto bundle = Engine::AssetBundle::LoadFromMemory(tableInfoBundle);
        if (!bundle) return "the table-information bundle does not open";
        const auto tableInfo = bundle->LoadTextAsset(kTableInfo);
        const auto mapping = bundle->LoadTextAsset(kMapping);
        const auto versions = bundle->LoadTextAsset(kVersion);
        bundle->Unload();
        if (!tableInfo || !mapping || !versions) return "the table-information bundle lacks one of its lists";

        const CSVReader tables(*tableInfo), bundles(*mapping), bundleVersions(*versions);
        // The size cap is tested before any row is looked at, which bounds the work of the loops
        // below.
        for (const CSVReader* list : {&tables, &bundles, &bundleVersions})
            if (list->Rows().size() > MaxListedTables)
                return "a table-information list holds more than " + std::to_string(MaxListedTables) + " rows";
        std::unordered_set<std::string> listed;
        for (const CSVRow& row : tables.Rows()) {
            const std::string& table = row["TableName"];
            // Names from the lists end up in addresses and file paths, so each must be a plain
            // path segment.
            if (!Engine::Files::IsSafePathSegment(table)) return "unsafe table name \"" + table + "\"";
            if (!listed.insert(table).second) return "the table " + table + " is listed twice";
            lists.tables.push_back(table);
        }
        for (const CSVRow& row : bundles.Rows()) {
            const std::string& name = row["AssetBundleName"];
            if (!Engine::Files::IsSafePathSegment(name) || IsReservedBundleName(name))
                return "unsafe bundle name \"" + name + "\"";
            // Several tables may share one bundle, but a table may have only one; emplace reports
            // the second mapping instead of overwriting the first.
            if (!lists.mapping.emplace(row["TableName"], name).second)
                return "the table " + row["TableName"] + " is mapped twice";
        }
        for (const CSVRow& row : bundleVersions.Rows()) {
            // Stays empty when the Crc field is absent or blank, and CheckBundle then skips the
            // comparison. Text that is present but not an integer refuses the whole information
            // bundle.
            std::optional<int> crc;
            std::string field;
            if (row.TryGetValue("Crc", field) && !field.empty()) {
                int value = 0;
                if (!TryParseTableInt(field, value)) return "the Crc \"" + field + "\" is not an integer";
                crc = value;
            }
            const std::string& name = row["AssetBundleName"];
            if (!Engine::Files::IsSafePathSegment(name)) return "unsafe bundle name \"" + name + "\"";
            if (!lists.versions.emplace(name, crc).second) return "the bundle " + name + " is versioned twice";
        }
    } catch (const TableError& error) {
        return std::string("table information: ") + error.what();
    } catch (const std::exception& error) {
        return std::string("table information could not be read: ") + error.what();
    }
    return std::nullopt;
}

bool l_TableLoader::PopulateLists(const Engine::Bytes& tableInfoBundle) {
    TableInfoLists lists;
    // Reads into a local first, so an unreadable bundle leaves the members as they were.
    if (const auto error = ReadLists(tableInfoBundle, lists)) return Fail(*error);
    TableList = std::move(lists.tables);
    AssetBundleMappingDic = std::move(lists.mapping);
    AssetBundleVersionDic = std::move(lists.versions);
    // BundleOf is called for its check alone: a table without bundle or version fails the set
    // here, before any data bundle is requested or read.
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
    // Points into AssetBundleMappingDic and is valid until PopulateLists replaces that map.
    return &mapped->second;
}

// A bundle is usable when its CRC is its version row's (when that row has one) and it opens.
std::optional<std::string> l_TableLoader::CheckBundle(const std::string& bundle, const Engine::Bytes& bytes) const {
    try {
        // The CRC is taken over the bundle's raw bytes and brought to the table's int form before
        // comparing. A bundle with no Crc value only has to open.
        const auto version = AssetBundleVersionDic.find(bundle);
        if (version != AssetBundleVersionDic.end() && version->second &&
            BundleCrc::AsTableInt(BundleCrc::Compute(bytes)) != *version->second)
            return "the bundle " + bundle + " does not match its CRC";
        // Opened just as a test; the caller opens the bundle again for parsing.
        if (!Engine::AssetBundle::LoadFromMemory(bytes)) return "the bundle " + bundle + " does not open";
    } catch (const std::exception& error) {
        return "the bundle " + bundle + " could not be read: " + error.what();
    }
    return std::nullopt;
}

// Each bundle once, one after the other, in the order of the first table that needs it. The
// first bundle that does not arrive whole ends the step: the downloaded set is incomplete.
Engine::Coroutine l_TableLoader::WWWTableDatabaseBundleList() {
    std::set<std::string> requested;
    for (const std::string& table : TableList) {
        const std::string* bundle = BundleOf(table);
        if (!bundle) co_return;
        // If two tables share a bundle, the second finds it in the set and moves on without
        // another request.
        if (!requested.insert(*bundle).second) continue;
        const auto address = MigrationConfig::URL_TableDatabaseBundle(migration_, *bundle);
        if (!address) {
            Fail("no address for the bundle " + *bundle);
            co_return;
        }
        std::optional<Engine::Bytes> body;
        co_await Download(*address, body);
        // A missed deadline has already recorded its own error; an empty body without failed_ is a
        // plain download error, which still needs one.
        if (failed_) co_return;
        if (!body) {
            Fail("the bundle " + *bundle + " could not be downloaded");
            co_return;
        }
        // Checked before it is stored, so the downloaded list holds only bundles that matched and
        // opened.
        if (const auto error = CheckBundle(*bundle, *body)) {
            ShowNetworkErrorPopup();
            Fail("download rejected: " + *error);
            co_return;
        }
        DownloadedAssetBundleList.emplace(*bundle, std::move(*body));
    }
}

// Opens the downloaded bundles for parsing.
bool l_TableLoader::FileLoadDatabaseFromTableinfos() {
    for (const std::string& table : TableList) {
        const std::string* bundle = BundleOf(table);
        if (!bundle) return false;
        // A bundle shared by several tables is opened once, for the first of them.
        if (AssetBundleDic.count(*bundle)) continue;
        const auto downloaded = DownloadedAssetBundleList.find(*bundle);
        if (downloaded == DownloadedAssetBundleList.end())
            return Fail("the bundle " + *bundle + " was not downloaded");
        auto opened = Engine::AssetBundle::LoadFromMemory(downloaded->second);
        if (!opened) return Fail("the bundle " + *bundle + " does not open");
        AssetBundleDic.emplace(*bundle, std::move(opened));
    }
    return true;
}

// Parses every table of the open set; only when all of them parse (and the UI text
// dictionaries build) do they replace the rows in use, all at once.
bool l_TableLoader::ParseAndInstall() {
    try {
        // Parsing fills separate staged rows, so the tables in use stay untouched while any table
        // can still fail.
        std::vector<std::unique_ptr<StagedRows>> staged;
        std::string firstError;
        for (const std::string& table : TableList) {
            const l_TableLoaderHelper::Entry* entry = l_TableLoaderHelper::Find(table);
            if (!entry) continue; // a table this build does not read
            // The index operator would add an empty entry for an unknown table, but PopulateLists
            // has already made sure each listed table is mapped.
            const auto bundle = AssetBundleDic.find(AssetBundleMappingDic[table]);
            const auto text = bundle != AssetBundleDic.end() && bundle->second
                                  ? bundle->second->LoadTextAsset(table)
                                  : std::nullopt;
            // Caught per table so the loop carries on: FailedTables then names every table that
            // did not parse, while the status text quotes the first.
            try {
                if (!text) throw TableError(table + ": no text in its bundle");
                staged.push_back(entry->stage(*text));
            } catch (const TableError& error) {
                status_.FailedTables.push_back(table);
                if (firstError.empty()) firstError = error.what();
            }
        }
        if (!firstError.empty()) return Fail("the set was refused: " + firstError);

        // Swap exchanges rather than copies, so each staged object now holds the old rows and can
        // give them back.
        for (auto& table : staged)
            table->Swap();
        // Remembers which dictionary is being built, so the handler below can name it in
        // FailedTables.
        const char* dictionary = l_UiMessageCN::TableName.data();
        try {
            l_UiMessageCN::LoadDictionary();
            dictionary = l_UiMessageEn::TableName.data();
            l_UiMessageEn::LoadDictionary();
        } catch (const TableError& error) {
            // A second swap undoes the first: with old rows A and new rows B, List goes from A to
            // B and back to A.
            for (auto& table : staged)
                table->Swap(); // the rows in use before, and their dictionaries
            // The dictionaries may already reflect the refused rows, so they are rebuilt from the
            // restored ones. An error here is dropped so that the original one is reported.
            try {
                RebuildDictionaries();
            } catch (const TableError&) {
            }
            status_.FailedTables.emplace_back(dictionary);
            return Fail(std::string("the set was refused: ") + error.what());
        }
        return true;
    } catch (const std::exception& error) {
        return Fail(std::string("the tables could not be parsed: ") + error.what());
    }
}

// The set the last good online start cached, checked and parsed like a download.
bool l_TableLoader::LoadCachedSet() {
    const std::filesystem::path folder = MigrationConfig::GetTableinfoFolder(migration_);
    // Comes before the first read, so the files below are looked for only after the folder has
    // been recovered.
    Engine::Files::RecoverReplacedDirectory(folder);
    // Clears the failure of the download step; otherwise Fail would keep the old error text
    // instead of recording why the cache was refused.
    failed_ = false;
    const auto tableInfo = Engine::Files::ReadBytes(MigrationConfig::GetTableinfoBundlePath(migration_));
    if (!tableInfo) return Fail(kNothingAvailable);
    if (!PopulateLists(*tableInfo)) return false;
    for (const std::string& table : TableList) {
        const std::string* bundle = BundleOf(table);
        if (!bundle) return false;
        // Skips bundles already open, so bundles of a refused download must be unloaded before
        // this method runs.
        if (AssetBundleDic.count(*bundle)) continue;
        const auto file = MigrationConfig::GetDataFilePath(migration_, *bundle);
        const auto bytes = file ? Engine::Files::ReadBytes(*file) : std::nullopt;
        if (!bytes) return Fail("the bundle " + *bundle + " is not cached");
        if (const auto error = CheckBundle(*bundle, *bytes)) return Fail("the cache is damaged: " + *error);
        AssetBundleDic.emplace(*bundle, Engine::AssetBundle::LoadFromMemory(*bytes));
    }
    return ParseAndInstall();
}

// Writes the downloaded set beside the cache and puts it in the cache's place in one step.
// A failed write leaves the cached set as it was; the tables in use stay the downloaded ones.
void l_TableLoader::CacheDownloadedSet() {
    // Nothing was downloaded, so there is nothing to write.
    if (stagedTableInfo_.empty()) return;
    const std::filesystem::path folder = MigrationConfig::GetTableinfoFolder(migration_);
    const std::filesystem::path staging = StagingFolderOf(folder);
    // Leftovers in the staging folder go first, or files of an earlier attempt could end up in the
    // new cache.
    bool written = Engine::Files::DeleteDirectory(staging) &&
                   Engine::Files::WriteBytes(staging / MigrationConfig::GetTableinfoBundlePath(migration_).filename(),
                                             stagedTableInfo_);
    for (const auto& [bundle, bytes] : stagedBundles_) {
        if (!written) break;
        const auto file = MigrationConfig::GetDataFilePath(migration_, bundle);
        // Only the file name of the cache path is used: the file is written to the staging folder
        // but has the name LoadCachedSet looks for after the folders are exchanged.
        written = file && Engine::Files::WriteBytes(staging / file->filename(), bytes);
    }
    if (!written || !Engine::Files::ReplaceDirectory(staging, folder)) {
        Engine::Log::Error("table cache not replaced: the last cached set is kept");
        Engine::Files::DeleteDirectory(staging);
    }
    // The bytes are released whether or not the write succeeded; the parsed rows do not need them.
    stagedTableInfo_.clear();
    stagedBundles_.clear();
}

// Every downloaded byte and open bundle of a refused set is dropped.
void l_TableLoader::RejectDownloadedSet(const std::string& why) {
    Engine::Log::Warning("table load: the server's set is not used (" + why + "); the cached set is loaded");
    // Needed before LoadCachedSet, which would otherwise take an open downloaded bundle for the
    // cached one of the same name.
    UnLoadAssetBundles();
    stagedTableInfo_.clear();
    stagedBundles_.clear();
}

Engine::Coroutine l_TableLoader::LoadTableData() {
    // The order of the tests matters: a failed or never started download is not parsed. The cache
    // is written only after a successful install, so a refused set never replaces a working one.
    if (!failed_ && online_ && ParseAndInstall()) {
        CacheDownloadedSet();
        Finish(true);
        co_return;
    }
    // Copied before the cache is tried, because LoadCachedSet clears failed_ and a further error
    // would then overwrite the text.
    const std::string why = status_.Error;
    RejectDownloadedSet(why);
    bool loaded = false;
    try {
        loaded = LoadCachedSet();
    } catch (const std::exception& error) {
        Fail(std::string("the cached tables could not be read: ") + error.what());
    }
    status_.FromCache = loaded;
    // If the cache fails too, Error keeps the cache's own reason instead.
    if (loaded) status_.Error = why; // why the server's set was not used
    Finish(loaded);
}

void l_TableLoader::UnLoadAssetBundles() {
    // Can be called repeatedly, since the maps are emptied. The staged bytes are left alone here;
    // CacheDownloadedSet or RejectDownloadedSet clears them.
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
    // Failing here makes the next two steps return at once, so the empty address is never
    // requested and LoadTableData goes to the cache.
    if (!address) Fail("no address for the table information");
    progress(0.3f);
    co_await VersionCheck(address.value_or(""));
    progress(0.4f);
    co_await FileLoadTableinfoAndDatabase(address.value_or(""));
    progress(0.5f);
    // Runs even after a failed download, because it also holds the fallback and the final status.
    // Progress therefore reaches 1.0 on failure too; only the status tells the outcome.
    co_await LoadTableData();
    progress(0.8f);
    UnLoadAssetBundles();
    progress(1.0f);
}

TableLoadStatus l_TableLoader::FileLoadData() {
    // Set only by a successful load, so later calls return the stored status, while a failed load
    // is tried again on the next call.
    if (fileload) return status_;
    bool loaded = false;
    try {
        loaded = LoadCachedSet();
    } catch (const std::exception& error) {
        Fail(std::string("the cached tables could not be read: ") + error.what());
    }
    // The rows are parsed by now, so the bundles can be closed whether or not the load succeeded.
    UnLoadAssetBundles();
    status_.FromCache = loaded;
    Finish(loaded);
    fileload = loaded;
    return status_;
}

} // namespace Game::Config
