/*
 * Runs the table loader end to end against a small HTTP server on loopback, with faults switched
 * on per test. ServerTables builds the served files from editable texts, ContentServer hands them
 * out on its own threads, and the fixture runs engine frames until the load ends; the tests then
 * look at the row lists, the cache folder and the request counts. An edit of the tables reaches
 * the loader only after they are built and served again. The row lists are static and outlive a
 * loader, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "data/tables/AppCdnDataManager.h"
#include "data/tables/BundleCrc.h"
#include "data/tables/DefaultContentServer.h"
#include "data/tables/MigrationConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_TableLoader.h"
#include "data/texts/UiMessage.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "data/config/AppConfig.h"
#include "tests/engine/files/TempFolder.h"

namespace {

using namespace Game::Config;
using namespace std::chrono_literals;

const std::string kRoomHeader =
    "Id,Hotel,Area,PrestigeLv,Number,PricePurchase,RoomLvlConfig,Type,StayDuration,IsTween\n";

// Rows differ only in Id and Number, so the row count alone tells which version of the table was
// loaded: tests serve 5, 7 or 9 rows over a cached set of 2.
std::string RoomRows(int count) {
    std::string text = kRoomHeader;
    for (int n = 1; n <= count; ++n)
        text += std::to_string(n) + ",1,1,1," + std::to_string(n) + ",10,1,Room,5,0\n";
    return text;
}

// The table set a content server holds: two text tables in "Place_Tables" (mixed case, shared
// by two tables), the UI texts in "texts", and the information bundle listing them.
struct ServerTables {
    std::map<std::string, std::string> texts = {
        {"l_RoomConfig", RoomRows(2)},
        {"l_UiMessageCN", "Id,Text\n17,前台\n"},
        {"l_UiMessageEn", "Id,Text\n17,Reception\n"},
    };
    std::map<std::string, std::string> bundleOf = {
        {"l_RoomConfig", "Place_Tables"}, {"l_UiMessageCN", "texts"}, {"l_UiMessageEn", "texts"}};
    // Sets the line order of the lists and, by first use, the bundle order: here "texts", then
    // "Place_Tables". A table named here needs an entry in bundleOf, because at() throws without
    // one.
    std::vector<std::string> order = {"l_UiMessageCN", "l_UiMessageEn", "l_RoomConfig"};
    std::map<std::string, std::string> crcOverride; // bundle -> Crc text written instead of the real one
    std::map<std::string, Engine::Bytes> bundleOverride; // bundle -> bytes served instead of the built ones
    bool byteOrderMarks = false;                         // the three lists start with a UTF-8 BOM

    // Server path (relative to the version folder) -> bytes.
    std::map<std::string, Engine::Bytes> Build() const {
        std::map<std::string, Engine::AssetBundleBuilder> builders;
        std::vector<std::string> bundles;
        for (const auto& table : order) {
            const std::string& bundle = bundleOf.at(table);
            // This check has to come before the next line, where operator[] creates the builder;
            // after it, the bundle would count as known and never be listed.
            if (!builders.count(bundle)) bundles.push_back(bundle);
            if (texts.count(table)) builders[bundle].Add(table + ".txt", texts.at(table));
        }
        std::map<std::string, Engine::Bytes> files;
        std::string tableInfo = "TableName\n", mapping = "TableName,AssetBundleName\n",
                    versions = "AssetBundleName,Crc\n";
        for (const auto& table : order) {
            tableInfo += table + "\n";
            mapping += table + "," + bundleOf.at(table) + "\n";
        }
        for (const auto& bundle : bundles) {
            Engine::Bytes bytes =
                bundleOverride.count(bundle) ? bundleOverride.at(bundle) : *builders[bundle].Build();
            // The server's key is lower case while the lists keep the name as mapped:
            // "Place_Tables" is served as "place_tables". The cast to unsigned char is needed
            // because tolower is undefined for most negative values.
            std::string lower = bundle;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The CRC is taken over the bytes that are really served, replaced ones included, so a
            // bundle from bundleOverride agrees with its listed CRC. It has to be computed before
            // the bytes are moved into files below.
            const auto crc = crcOverride.count(bundle)
                                 ? crcOverride.at(bundle)
                                 : std::to_string(BundleCrc::AsTableInt(BundleCrc::Compute(bytes)));
            versions += bundle + "," + crc + "\n";
            files[lower] = std::move(bytes);
        }
        // The mark lands directly before the first column name of each header, where a reader that
        // kept it would not recognise that name.
        if (byteOrderMarks) {
            for (std::string* list : {&tableInfo, &mapping, &versions})
                list->insert(0, "\xEF\xBB\xBF");
        }
        Engine::AssetBundleBuilder info;
        info.Add("l_TableInfo.txt", tableInfo);
        info.Add("l_AssetBundleMapping.txt", mapping);
        info.Add("l_AssetBundleVersion.txt", versions);
        files["l_tableinfo"] = *info.Build();
        return files;
    }
};

// A content server on loopback: serves the version folder of the table root and counts requests.
class ContentServer {
public:
    ContentServer() {
        // The captured rest of the path is the file name. The checks run in a fixed order and the
        // first that applies answers the request: special answer, failing list, failing bundles,
        // unknown name, truncation, then the plain file.
        server_.Get(R"(/patch/hotel/table/China/Android/10/(.+))", [this](const httplib::Request& req,
                                                                          httplib::Response& res) {
            const std::string name = req.matches[1];
            std::function<bool(const std::string&, httplib::Response&)> special;
            {
                std::lock_guard lock(mutex_);
                // Counted before an answer is chosen, so failed and refused requests count as
                // well.
                ++requests_[name];
                // Copied under the lock but called after its release, since the callback may sleep
                // for seconds; holding the mutex that long would stall the other requests and the
                // test's own calls.
                special = special_;
            }
            if (special && special(name, res)) return;
            std::lock_guard lock(mutex_);
            if (failInfoRequests_ > 0 && name == "l_tableinfo") {
                // The counter runs down: set to 1, the first list request gets a 500 and the
                // second gets the file.
                --failInfoRequests_;
                res.status = 500;
                return;
            }
            if (failBundles_ && name != "l_tableinfo") {
                res.status = 404;
                return;
            }
            const auto file = files_.find(name);
            if (file == files_.end()) {
                res.status = 404;
                return;
            }
            if (truncate_.count(name)) {
                // The provider below runs after this handler has returned and released the lock,
                // so it captures its own copy of the body and not a reference into files_.
                const std::string body(file->second.begin(), file->second.end());
                // Announces 100 bytes more than there are, sends the first half and returns false,
                // which makes httplib drop the connection. The client receives less than the
                // Content-Length promised.
                res.set_content_provider(body.size() + 100, "application/octet-stream",
                                         [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset == 0) sink.write(body.data(), body.size() / 2);
                                             return false;
                                         });
                return;
            }
            res.set_content(std::string(file->second.begin(), file->second.end()),
                            "application/octet-stream");
        });
        server_.set_keep_alive_max_count(1); // no idle connection holds up stop()
        // Binding comes before the thread starts, so port_ is known and no longer changes once the
        // server runs. Taking any free port avoids clashes with other processes.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the server loop, so that a request or a stop() right after construction meets
        // a running server.
        while (!server_.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~ContentServer() {
        // stop() makes listen_after_bind return, and only then can join() end. Destroying a thread
        // that is still joinable would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Serve(std::map<std::string, Engine::Bytes> files) {
        std::lock_guard lock(mutex_);
        files_ = std::move(files);
    }
    int Requests(const std::string& name) {
        std::lock_guard lock(mutex_);
        // operator[] gives 0 for a name that was never asked for, and inserts it, which is why
        // this method is not const.
        return requests_[name];
    }
    void FailInfoRequests(int count) {
        std::lock_guard lock(mutex_);
        failInfoRequests_ = count;
    }
    void FailBundles(bool fail) {
        std::lock_guard lock(mutex_);
        failBundles_ = fail;
    }
    void Truncate(const std::string& name) {
        std::lock_guard lock(mutex_);
        truncate_.insert(name);
    }
    // Answers a request itself when it returns true (runs on the server's thread).
    void Special(std::function<bool(const std::string&, httplib::Response&)> answer) {
        std::lock_guard lock(mutex_);
        special_ = std::move(answer);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards every field below it: the handler uses them on server threads while the tests change
    // them through the methods above.
    std::mutex mutex_;
    std::map<std::string, Engine::Bytes> files_;
    std::map<std::string, int> requests_;
    std::set<std::string> truncate_;
    std::function<bool(const std::string&, httplib::Response&)> special_;
    int failInfoRequests_ = 0;
    bool failBundles_ = false;
};

class TableLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // Gives the test an empty folder of its own for the cache. The version set below has to
        // match the 10 in the server's route, or each request would end in a 404.
        Engine::Application::SetPersistentDataPath(data_.Path());
        AppConfig::Configure(server_.Root(), "");
        AppCdnDataManager::TableVersion = "10";
        ResetTables();
        server_.Serve(tables_.Build());
    }
    void TearDown() override {
        ResetTables();
        // One test sets a version the loader refuses, and this static would carry it into the
        // tests that follow.
        AppCdnDataManager::TableVersion = "10";
        Engine::Application::SetPersistentDataPath(previousData_);
    }
    static void ResetTables() {
        // The text tables keep a dictionary besides their rows, so each needs both calls; clearing
        // only the rows could leave old texts to be found.
        l_RoomConfig::Clear();
        l_UiMessageCN::Clear();
        l_UiMessageEn::Clear();
        l_UiMessageCN::ResetDictionary();
        l_UiMessageEn::ResetDictionary();
    }

    // Runs an online load on the engine's frames until it ends (5 s budget).
    TableLoadStatus LoadOnline() {
        // Each call uses a new loader, like a new program start. It is destroyed on return, so the
        // steps the routine has left after IsDone must run before that.
        l_TableLoader loader;
        Engine::StartTask(loader.LoadOnline([this](float p) { progress_.push_back(p); }));
        // The budget is wall-clock time and the loop sleeps between frames, because the downloads
        // take real time however many frames are run.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!loader.IsDone() && std::chrono::steady_clock::now() < deadline) {
            world_.RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(loader.IsDone()) << "the load never ended";
        for (int i = 0; i < 3; ++i)
            world_.RunFrame(1.0f / 60.0f); // let the routine finish its last steps
        return loader.Status();
    }
    // The cache path has no version folder and keeps the case of the bundle name, unlike the keys
    // on the server.
    std::filesystem::path Cache(const std::string& name) const {
        return data_.Path() / "China" / "Android" / name;
    }
    // Builds the set again from the current tables_, so the result equals what the server holds
    // only if nothing was edited since the last Serve. Names are the lower-case keys.
    Engine::Bytes Served(const std::string& name) const { return tables_.Build().at(name); }

    Engine::Testing::TempFolder data_;
    // Initialised when the fixture is constructed, which is before SetUp replaces the path.
    std::filesystem::path previousData_ = Engine::Application::persistentDataPath();
    Engine::World world_;
    ContentServer server_;
    ServerTables tables_;
    // Collects the reports of all loads in one test, so an exact comparison only makes sense after
    // a single load.
    std::vector<float> progress_;
};

TEST_F(TableLoaderTest, OnlineLoadParsesEveryTableAndCachesEveryBundle) {
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_TRUE(status.FailedTables.empty());
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "前台");
    EXPECT_EQ(l_UiMessageEn::DicTable().Find(17) ? *l_UiMessageEn::DicTable().Find(17) : "", "Reception");
    // The mixed-case bundle is asked for in lower case, cached under the name as mapped;
    // the bundle shared by two tables is downloaded once.
    EXPECT_EQ(server_.Requests("place_tables"), 1);
    EXPECT_EQ(server_.Requests("texts"), 1);
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("Place_Tables")), Served("place_tables"));
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("l_tableinfo")), Served("l_tableinfo"));
    EXPECT_EQ(progress_, (std::vector<float>{0.3f, 0.4f, 0.5f, 0.8f, 1.0f}));
}

TEST_F(TableLoaderTest, FullCacheAndGoodServerDownloadsEverythingAgain) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    tables_.texts["l_RoomConfig"] = RoomRows(5);
    server_.Serve(tables_.Build());
    ASSERT_TRUE(LoadOnline().Succeeded);
    EXPECT_EQ(l_RoomConfig::List().size(), 5u);
    // One request from each start: a cached copy does not spare the download.
    EXPECT_EQ(server_.Requests("place_tables"), 2);
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("Place_Tables")), Served("place_tables"));
}

TEST_F(TableLoaderTest, FirstInfoRequestFailsThenTheSecondSucceeds) {
    server_.FailInfoRequests(1);
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_EQ(server_.Requests("l_tableinfo"), 2);
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
}

TEST_F(TableLoaderTest, EveryBundleFailingLoadsFromTheCache) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    // Without this the two rows of the first load would still be there and hide a second load that
    // did nothing.
    ResetTables();
    server_.FailBundles(true);
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
}

TEST_F(TableLoaderTest, NothingDownloadedAndNothingCachedFailsWithAReason) {
    // Two failures use up the first request and the retry. A third request would have been
    // answered, so the failed load also shows that there is none.
    server_.FailInfoRequests(2);
    const auto status = LoadOnline();
    EXPECT_FALSE(status.Succeeded);
    EXPECT_EQ(status.Error, "Both Web & Local AssetBundles are not available");
    EXPECT_TRUE(l_RoomConfig::List().empty());
}

TEST_F(TableLoaderTest, BundleWithTheWrongCrcIsRejectedAndTheCacheKept) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    const auto goodCache = Engine::Files::ReadBytes(Cache("Place_Tables"));
    tables_.texts["l_RoomConfig"] = RoomRows(7);
    // The 7-row bundle itself is whole; only its listed CRC is wrong, so the CRC check is what
    // turns it away.
    tables_.crcOverride["Place_Tables"] = "12345";
    server_.Serve(tables_.Build());
    Engine::LogCapture log;
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not match its CRC"));
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("Place_Tables")), goodCache);
    EXPECT_EQ(l_RoomConfig::List().size(), 2u); // from the last good copy
}

TEST_F(TableLoaderTest, BundleWithTheWrongCrcAndNoCacheFailsTheLoad) {
    tables_.crcOverride["texts"] = "-1";
    server_.Serve(tables_.Build());
    Engine::LogCapture log;
    const auto status = LoadOnline();
    EXPECT_FALSE(status.Succeeded);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the bundle texts does not match its CRC"));
    // Rejected bytes must not reach the disk, where a later offline start would look for them.
    EXPECT_FALSE(Engine::Files::Exists(Cache("texts")));
}

TEST_F(TableLoaderTest, UnsafeBundleNameRefusesTheSetAndLeavesTheCacheUntouched) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    const auto goodInfo = Engine::Files::ReadBytes(Cache("l_tableinfo"));
    // As a part of a path, ".." would lead out of the cache folder. The list is refused before a
    // bundle is requested or a file written, and the load goes on with the cached set.
    tables_.bundleOf["l_RoomConfig"] = "..";
    server_.Serve(tables_.Build());
    Engine::LogCapture log;
    const auto status = LoadOnline();
    EXPECT_TRUE(status.Succeeded && status.FromCache) << status.Error;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "unsafe bundle name"));
    EXPECT_EQ(server_.Requests("place_tables"), 1) << "no bundle is asked for after a refused list";
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("l_tableinfo")), goodInfo);
}

TEST_F(TableLoaderTest, UnsafeTableVersionIsRefused) {
    // The version becomes a folder in the server address, so it has to be turned down before the
    // first request, as the count of 0 below shows.
    AppCdnDataManager::TableVersion = "../../etc";
    const auto status = LoadOnline();
    EXPECT_FALSE(status.Succeeded);
    EXPECT_EQ(server_.Requests("l_tableinfo"), 0);
}

TEST_F(TableLoaderTest, TruncatedBodyIsAFailedDownload) {
    server_.Truncate("place_tables");
    EXPECT_FALSE(LoadOnline().Succeeded); // nothing cached to fall back on
    EXPECT_FALSE(Engine::Files::Exists(Cache("Place_Tables")));
}

TEST_F(TableLoaderTest, TruncatedBodyFallsBackOnTheCache) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    const auto goodCache = Engine::Files::ReadBytes(Cache("Place_Tables"));
    tables_.texts["l_RoomConfig"] = RoomRows(9);
    server_.Serve(tables_.Build());
    // The server's new list already carries the CRC of the 9-row bundle, which the cached bundle
    // does not match, yet the load has to succeed with the two cached rows.
    server_.Truncate("place_tables");
    ASSERT_TRUE(LoadOnline().Succeeded);
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("Place_Tables")), goodCache);
}

// A set is taken whole: one table that does not parse refuses the server's set, and the
// launch goes on with the cached set, which stays as it was.
TEST_F(TableLoaderTest, ABrokenTableRefusesTheWholeSetAndTheCachedSetLoads) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    const auto goodCache = Engine::Files::ReadBytes(Cache("texts"));
    ResetTables();
    // "one" stands in the Number column, so the integer parse fails. The Chinese table beside it
    // is valid but changed, so finding the old text afterwards shows that the good table was
    // refused along with the broken one.
    tables_.texts["l_RoomConfig"] = kRoomHeader + "1,1,1,1,one,10,1,Room,5,0\n";
    tables_.texts["l_UiMessageCN"] = "Id,Text\n17,大堂\n";
    server_.Serve(tables_.Build());
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_TRUE(status.FromCache);
    // The status still names the table that broke the server's set, although the load as a whole
    // succeeded from the cache.
    EXPECT_EQ(status.FailedTables, std::vector<std::string>{"l_RoomConfig"});
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "前台");
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("texts")), goodCache);
}

TEST_F(TableLoaderTest, ARepeatedTextIdRefusesTheSet) {
    // Both rows parse on their own; the fault is that id 17 occurs twice. The English table is
    // good and would show "Desk" if any part of the set were taken.
    tables_.texts["l_UiMessageCN"] = "Id,Text\n17,甲\n17,乙\n";
    tables_.texts["l_UiMessageEn"] = "Id,Text\n17,Desk\n";
    server_.Serve(tables_.Build());
    const auto status = LoadOnline();
    EXPECT_FALSE(status.Succeeded); // nothing cached to go on with
    EXPECT_EQ(status.FailedTables, std::vector<std::string>{"l_UiMessageCN"});
    // Reception has the id 17, and a text that is not in the dictionary is shown as its id.
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "17");
    EXPECT_FALSE(l_UiMessageEn::DicTable().Find(17));
    EXPECT_TRUE(l_RoomConfig::List().empty()) << "no table of a refused set is taken";
    EXPECT_FALSE(Engine::Files::Exists(Cache("l_tableinfo")));
}

// A cached bundle damaged on disk is no cache at an offline start (never a start with empty
// tables); the next online start downloads it again and caches it whole.
TEST_F(TableLoaderTest, ADamagedCachedBundleIsNoCacheOffline) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    auto bytes = *Engine::Files::ReadBytes(Cache("Place_Tables"));
    // XOR with a nonzero mask is sure to change the byte and keeps the file size, so a check of
    // the length alone would not notice the damage.
    bytes[bytes.size() / 2] ^= 0x5a;
    ASSERT_TRUE(Engine::Files::WriteBytes(Cache("Place_Tables"), bytes));
    ResetTables();
    l_TableLoader offline;
    // FileLoadData returns its status directly, so unlike LoadOnline it needs no frames.
    const auto status = offline.FileLoadData();
    EXPECT_FALSE(status.Succeeded);
    EXPECT_NE(status.Error.find("does not match its CRC"), std::string::npos) << status.Error;
    EXPECT_TRUE(l_RoomConfig::List().empty());
    ASSERT_TRUE(LoadOnline().Succeeded);
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("Place_Tables")), Served("place_tables"));
}

TEST_F(TableLoaderTest, FileRootLoadsLikeHttp) {
    Engine::Testing::TempFolder tree;
    const auto folder = tree.Path() / "patch" / "hotel" / "table" / "China" / "Android" / "10";
    // Build's lower-case keys serve as file names, under the same folders as in the HTTP route.
    // The folders do not exist yet, so WriteBytes has to create them.
    for (const auto& [name, bytes] : tables_.Build())
        ASSERT_TRUE(Engine::Files::WriteBytes(folder / name, bytes));
    AppConfig::Configure("file://" + tree.Path().string(), "");
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
}

TEST_F(TableLoaderTest, OfflineLoadReadsTheCacheOnce) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    ResetTables();
    l_TableLoader loader;
    EXPECT_TRUE(loader.FileLoadData().Succeeded);
    EXPECT_TRUE(loader.fileload);
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
    // Emptied by hand so that a second read of the cache would show up as rows. The loader has
    // fileload set by now and reports success without filling the list.
    l_RoomConfig::Clear();
    EXPECT_TRUE(loader.FileLoadData().Succeeded);
    EXPECT_TRUE(l_RoomConfig::List().empty()); // the second call loads nothing
}

TEST_F(TableLoaderTest, OfflineLoadWithoutCacheFails) {
    l_TableLoader loader;
    const auto status = loader.FileLoadData();
    EXPECT_FALSE(status.Succeeded);
    EXPECT_EQ(status.Error, "Both Web & Local AssetBundles are not available");
    EXPECT_FALSE(loader.fileload);
}

// A zip archive of one deflated entry whose zip64 headers claim `claimed` inflated bytes.
Engine::Bytes Zip64Claiming(const std::string& name, const std::string& text, std::uint64_t claimed) {
    Engine::Bytes out;
    // Writes the low byte first, as zip requires: put(20, 2) appends 14 00 in hex.
    const auto put = [&out](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto putText = [&out](const std::string& t) { out.insert(out.end(), t.begin(), t.end()); };
    // One stored deflate block: the raw data as it is.
    Engine::Bytes deflated = {0x01};
    // After the block's header byte come the length in 16 bits, low byte first, and its
    // complement. The 254 bytes of RoomRows(7) give FE 00 01 FF. The text must stay within 65535
    // bytes to fit this field.
    deflated.push_back(static_cast<std::uint8_t>(text.size()));
    deflated.push_back(static_cast<std::uint8_t>(text.size() >> 8));
    deflated.push_back(static_cast<std::uint8_t>(~text.size()));
    deflated.push_back(static_cast<std::uint8_t>(~text.size() >> 8));
    deflated.insert(deflated.end(), text.begin(), text.end());
    // Zip keeps the CRC of the inflated data, so this value is right for the text; the false part
    // of the archive is the claimed size.
    const std::uint32_t crc =
        BundleCrc::Compute({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // The zip64 extra field: id 1, 16 bytes of data, then the inflated size before the compressed
    // one. With its 4-byte head it is 20 bytes long, the extra length written in both headers.
    const auto extra = [&] {
        put(0x0001, 2), put(16, 2), put(claimed, 8), put(deflated.size(), 8);
    };
    // The local file header, with version 45 for zip64 and method 8 for deflate. Both 32-bit sizes
    // that follow are all ones, which sends a reader to the 64-bit sizes in the extra field.
    put(0x04034b50, 4), put(45, 2), put(0, 2), put(8, 2), put(0, 2), put(0x21, 2), put(crc, 4);
    put(0xFFFFFFFF, 4), put(0xFFFFFFFF, 4), put(name.size(), 2), put(20, 2);
    putText(name), extra();
    out.insert(out.end(), deflated.begin(), deflated.end());
    // The directory starts here, right after the data. Its entry repeats the local header's
    // values, false size included, and ends with the local header's offset, 0 because the only
    // entry opens the archive.
    const std::size_t directory = out.size();
    put(0x02014b50, 4), put(45, 2), put(45, 2), put(0, 2), put(8, 2), put(0, 2), put(0x21, 2), put(crc, 4);
    put(0xFFFFFFFF, 4), put(0xFFFFFFFF, 4), put(name.size(), 2), put(20, 2), put(0, 2), put(0, 2), put(0, 2);
    put(0, 4), put(0, 4);
    putText(name), extra();
    const std::size_t directorySize = out.size() - directory;
    // The plain end record is enough: one entry, and a directory whose size and offset fit in 32
    // bits. The last two bytes are the length of an empty comment.
    put(0x06054b50, 4), put(0, 2), put(0, 2), put(1, 2), put(1, 2), put(directorySize, 4), put(directory, 4);
    put(0, 2);
    return out;
}

// What a hostile or broken content server (or disk) can hand a start. Each case begins after
// a good online start (two rooms) and then asserts that a fresh start online and a fresh
// start offline both play with good tables: the previous good set, or (for the lists with a
// byte-order mark, which are well formed) the new one.
struct HostileCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case table cannot capture and reach the
    // fixture through the parameter.
    void (*apply)(class HostileDeliveryTest& test);
    // 2 means that the cached set was played, 7 that the new one was taken.
    std::size_t roomsAfter;
};

// GoogleTest finds this by argument-dependent lookup; without it, a case would be printed as raw
// bytes.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.name;
}

// The using lines make the protected members of the base public, because the lambdas in the case
// table are not members of the class.
class HostileDeliveryTest : public TableLoaderTest, public testing::WithParamInterface<HostileCase> {
public:
    using TableLoaderTest::Cache;
    using TableLoaderTest::data_;
    using TableLoaderTest::server_;
    using TableLoaderTest::tables_;

    void TearDown() override {
        server_.Special(nullptr);
        // The settings file is removed and the settings reloaded while the persistent data path
        // still points at the test's folder; the base TearDown, which restores that path,
        // therefore comes last.
        Engine::Files::DeleteFile(data_.Path() / "settings.json");
        Engine::Settings::Reload();
        TableLoaderTest::TearDown();
    }
    void UseSettings(const std::string& json) {
        // A failed assertion only leaves this helper, not the test that called it.
        ASSERT_TRUE(Engine::Files::WriteText(data_.Path() / "settings.json", json));
        Engine::Settings::Reload();
    }
    TableLoadStatus FreshOnlineStart() {
        ResetTables();
        return LoadOnline();
    }
};

const HostileCase kHostileCases[] = {
    {"BadCell",
     [](HostileDeliveryTest& t) {
         // Seven rows parse before "eight" fails in the Number column, so finding 2 rooms and not
         // 7 shows that a partly read table leaves no rows behind.
         t.tables_.texts["l_RoomConfig"] = RoomRows(7) + "8,1,1,1,eight,10,1,Room,5,0\n";
         t.server_.Serve(t.tables_.Build());
     },
     2},
    {"MissingBundle",
     [](HostileDeliveryTest& t) {
         t.tables_.texts["l_RoomConfig"] = RoomRows(7);
         auto files = t.tables_.Build();
         // The lists still name the bundle with its proper CRC; just the file is gone, so its
         // request gets a 404.
         files.erase("place_tables");
         t.server_.Serve(std::move(files));
     },
     2},
    {"WrongCrc",
     [](HostileDeliveryTest& t) {
         t.tables_.texts["l_RoomConfig"] = RoomRows(7);
         t.tables_.crcOverride["Place_Tables"] = "12345";
         t.server_.Serve(t.tables_.Build());
     },
     2},
    {"DamagedCache",
     [](HostileDeliveryTest& t) {
         // Only the disk is damaged here. The online start downloads the two-room set again and so
         // repairs the cache that the offline start then reads.
         auto bytes = *Engine::Files::ReadBytes(t.Cache("Place_Tables"));
         bytes.resize(bytes.size() / 2);
         ASSERT_TRUE(Engine::Files::WriteBytes(t.Cache("Place_Tables"), bytes));
     },
     2},
    {"TwoGigabyteBody",
     [](HostileDeliveryTest& t) {
         t.tables_.texts["l_RoomConfig"] = RoomRows(7);
         t.server_.Serve(t.tables_.Build());
         t.server_.Special([](const std::string& name, httplib::Response& res) {
             if (name != "place_tables") return false;
             // The body is 2147483648 bytes, made from one shared block of 64 KiB so that the test
             // does not hold it in memory. The min() keeps the last piece within the announced
             // length.
             res.set_content_provider(std::size_t{2} << 30, "application/octet-stream",
                                      [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                          static const std::string chunk(1 << 16, 'x');
                                          return sink.write(chunk.data(), std::min(length, chunk.size()));
                                      });
             return true;
         });
     },
     2},
    {"ZipBomb",
     [](HostileDeliveryTest& t) {
         // Seven good rooms, then an empty line and 17 MiB of blanks the table never reads.
         t.tables_.texts["l_RoomConfig"] = RoomRows(7) + "\n" + std::string(17u << 20, ' ');
         // The CRC matches and the parser stops at the empty line, so neither of them would turn
         // this set away; the 17825792 blanks in the unpacked text are the only thing wrong with
         // it.
         t.server_.Serve(t.tables_.Build());
     },
     2},
    {"Zip64EntryClaiming32TB",
     [](HostileDeliveryTest& t) {
         // The entry claims 35184372088832 bytes but holds 254. Its CRC in the version list is
         // computed from these very bytes, so the claim has to be caught when the bundle is
         // unpacked.
         t.tables_.bundleOverride["Place_Tables"] = Zip64Claiming("l_RoomConfig.txt", RoomRows(7), 32ull << 40);
         t.server_.Serve(t.tables_.Build());
     },
     2},
    {"SilentServer",
     [](HostileDeliveryTest& t) {
         // The load gives up after 1 second, well before the server answers at 2.5 seconds and
         // within the 5 seconds that LoadOnline waits.
         t.UseSettings(R"({"tableLoadDeadlineSeconds": 1})");
         t.tables_.texts["l_RoomConfig"] = RoomRows(7);
         t.server_.Serve(t.tables_.Build());
         t.server_.Special([](const std::string& name, httplib::Response& res) {
             if (name != "place_tables") return false;
             std::this_thread::sleep_for(2500ms); // answers after the deadline
             res.status = 404;
             return true;
         });
     },
     2},
    {"SixtyThousandListedTables",
     [](HostileDeliveryTest& t) {
         std::string tables = "TableName\n", mapping = "TableName,AssetBundleName\n";
         // Each table gets a bundle of its own, b0 to b59999, none of which the server has. The
         // list replaces the real one, so the cached list must survive for the offline start.
         for (int n = 0; n < 60000; ++n) {
             tables += "l_Table" + std::to_string(n) + "\n";
             mapping += "l_Table" + std::to_string(n) + ",b" + std::to_string(n) + "\n";
         }
         Engine::AssetBundleBuilder info;
         info.Add("l_TableInfo.txt", tables);
         info.Add("l_AssetBundleMapping.txt", mapping);
         info.Add("l_AssetBundleVersion.txt", "AssetBundleName,Crc\nb0,1\n");
         auto files = t.tables_.Build();
         files["l_tableinfo"] = *info.Build();
         t.server_.Serve(std::move(files));
     },
     2},
    {"ByteOrderMarkLists",
     [](HostileDeliveryTest& t) {
         t.tables_.texts["l_RoomConfig"] = RoomRows(7);
         // Only the three lists get the mark. They remain well formed, so this is the one case
         // where the new set of 7 rooms has to be taken.
         t.tables_.byteOrderMarks = true;
         t.server_.Serve(t.tables_.Build());
     },
     7},
};

TEST_P(HostileDeliveryTest, TheNextStartsOnlineAndOfflinePlayWithGoodTables) {
    // Fills the cache with the good two-room set before the case does its damage, as most cases
    // need something to fall back on.
    ASSERT_TRUE(LoadOnline().Succeeded);
    GetParam().apply(*this);

    const auto online = FreshOnlineStart();
    ASSERT_TRUE(online.Succeeded) << online.Error;
    EXPECT_EQ(l_RoomConfig::List().size(), GetParam().roomsAfter);
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "前台");

    // Emptied again, so the offline start cannot pass on rows left by the online one; it has to
    // find the same set in the cache.
    ResetTables();
    l_TableLoader offline;
    const auto status = offline.FileLoadData();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_EQ(l_RoomConfig::List().size(), GetParam().roomsAfter);
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "前台");
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HostileDeliveryTest, testing::ValuesIn(kHostileCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// The addresses contain table version 10, which the fixture restores after each of its tests.
TEST(MigrationConfigTest, AddressesAndPaths) {
    AppConfig::Configure("http://server", "");
    const auto migration = MigrationConfig::MigrationEnum();
    EXPECT_EQ(MigrationConfig::URL_Tableinfo(migration),
              "http://server/patch/hotel/table/China/Android/10/l_tableinfo");
    // The address has the bundle name in lower case, while the file path checked below keeps its
    // case.
    EXPECT_EQ(MigrationConfig::URL_TableDatabaseBundle(migration, "Config_Place"),
              "http://server/patch/hotel/table/China/Android/10/config_place");
    EXPECT_EQ(MigrationConfig::URL_PatchfileXml(migration),
              "http://server/patch/hotel/table/China/Android/1.0.1/patchfile.xml");
    // A name with a slash or made of dots gives no address or path at all, so a caller has to test
    // the result before using it.
    EXPECT_FALSE(MigrationConfig::URL_TableDatabaseBundle(migration, "a/b"));
    EXPECT_FALSE(MigrationConfig::GetDataFilePath(migration, ".."));
    EXPECT_EQ(MigrationConfig::GetDataFilePath(migration, "Config_Place")->filename(), "Config_Place");
}

} // namespace

namespace {

// The tables the build packs from content/tables load whole, every one of the 32.
TEST(DefaultContentTest, EveryDefaultTableLoadsFromTheGeneratedServer) {
    Engine::Testing::TempFolder data;
    // This test has no fixture, so it saves the path, restores it and clears the static tables
    // itself.
    const auto previous = Engine::Application::persistentDataPath();
    Engine::Application::SetPersistentDataPath(data.Path());
    const std::string server = Game::Config::DefaultContentServer();
    ASSERT_FALSE(server.empty());
    AppConfig::Configure(server, "");
    Engine::World world;
    Game::Config::l_TableLoader loader;
    Engine::StartTask(loader.LoadOnline());
    // The limit counts frames, not seconds: 600 frames with a sleep of at least 1 ms each.
    for (int frame = 0; frame < 600 && !loader.IsDone(); ++frame) {
        world.RunFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(loader.IsDone());
    EXPECT_TRUE(loader.Status().Succeeded) << loader.Status().Error;
    EXPECT_TRUE(loader.Status().FailedTables.empty());
    EXPECT_EQ(loader.TableList.size(), 32u);
    // A lower bound, so rooms can be added to the content without a change here, whereas the table
    // count above is exact.
    EXPECT_GE(Game::Config::l_RoomConfig::List().size(), 20u);
    EXPECT_EQ(Game::Config::UiMessage::GetUIString(Game::Config::UI_MESSAGE::Reception), "前台");
    Engine::Application::SetPersistentDataPath(previous);
    Game::Config::l_RoomConfig::Clear();
    Game::Config::l_UiMessageCN::Clear();
    Game::Config::l_UiMessageEn::Clear();
    Game::Config::l_UiMessageCN::ResetDictionary();
    Game::Config::l_UiMessageEn::ResetDictionary();
}

} // namespace
