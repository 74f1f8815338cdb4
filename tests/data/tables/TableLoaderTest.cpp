#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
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
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "platform/config/AppConfig.h"
#include "tests/engine/files/TempFolder.h"

namespace {

using namespace Game::Config;
using namespace std::chrono_literals;

const std::string kRoomHeader =
    "Id,Hotel,Area,PrestigeLv,Number,PricePurchase,RoomLvlConfig,Type,StayDuration,IsTween\n";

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
    std::vector<std::string> order = {"l_UiMessageCN", "l_UiMessageEn", "l_RoomConfig"};
    std::map<std::string, std::string> crcOverride; // bundle -> Crc text written instead of the real one

    // Server path (relative to the version folder) -> bytes.
    std::map<std::string, Engine::Bytes> Build() const {
        std::map<std::string, Engine::AssetBundleBuilder> builders;
        std::vector<std::string> bundles;
        for (const auto& table : order) {
            const std::string& bundle = bundleOf.at(table);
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
            Engine::Bytes bytes = *builders[bundle].Build();
            std::string lower = bundle;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto crc = crcOverride.count(bundle)
                                 ? crcOverride.at(bundle)
                                 : std::to_string(BundleCrc::AsTableInt(BundleCrc::Compute(bytes)));
            versions += bundle + "," + crc + "\n";
            files[lower] = std::move(bytes);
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
        server_.Get(R"(/patch/hotel/table/China/Android/10/(.+))", [this](const httplib::Request& req,
                                                                          httplib::Response& res) {
            const std::string name = req.matches[1];
            std::lock_guard lock(mutex_);
            ++requests_[name];
            if (failInfoRequests_ > 0 && name == "l_tableinfo") {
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
                const std::string body(file->second.begin(), file->second.end());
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
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~ContentServer() {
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

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Engine::Bytes> files_;
    std::map<std::string, int> requests_;
    std::set<std::string> truncate_;
    int failInfoRequests_ = 0;
    bool failBundles_ = false;
};

class TableLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(data_.Path());
        AppConfig::Configure(server_.Root(), "");
        AppCdnDataManager::TableVersion = "10";
        ResetTables();
        server_.Serve(tables_.Build());
    }
    void TearDown() override {
        ResetTables();
        AppCdnDataManager::TableVersion = "10";
        Engine::Application::SetPersistentDataPath(previousData_);
    }
    static void ResetTables() {
        l_RoomConfig::Clear();
        l_UiMessageCN::Clear();
        l_UiMessageEn::Clear();
        l_UiMessageCN::ResetDictionary();
        l_UiMessageEn::ResetDictionary();
    }

    // Runs an online load on the engine's frames until it ends (5 s budget).
    TableLoadStatus LoadOnline() {
        l_TableLoader loader;
        Engine::StartTask(loader.LoadOnline([this](float p) { progress_.push_back(p); }));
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
    std::filesystem::path Cache(const std::string& name) const {
        return data_.Path() / "China" / "Android" / name;
    }
    Engine::Bytes Served(const std::string& name) const { return tables_.Build().at(name); }

    Engine::Testing::TempFolder data_;
    std::filesystem::path previousData_ = Engine::Application::persistentDataPath();
    Engine::World world_;
    ContentServer server_;
    ServerTables tables_;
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
    ResetTables();
    server_.FailBundles(true);
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded) << status.Error;
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
}

TEST_F(TableLoaderTest, NothingDownloadedAndNothingCachedFailsWithAReason) {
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
    const auto status = LoadOnline();
    EXPECT_FALSE(status.Succeeded);
    EXPECT_NE(status.Error.find("texts"), std::string::npos) << status.Error;
    EXPECT_FALSE(Engine::Files::Exists(Cache("texts")));
}

TEST_F(TableLoaderTest, UnsafeBundleNameFailsTheLoadAndLeavesTheCacheUntouched) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    const auto goodInfo = Engine::Files::ReadBytes(Cache("l_tableinfo"));
    tables_.bundleOf["l_RoomConfig"] = "..";
    server_.Serve(tables_.Build());
    const auto status = LoadOnline();
    EXPECT_FALSE(status.Succeeded);
    EXPECT_NE(status.Error.find("unsafe bundle name"), std::string::npos) << status.Error;
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("l_tableinfo")), goodInfo);
}

TEST_F(TableLoaderTest, UnsafeTableVersionIsRefused) {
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
    server_.Truncate("place_tables");
    ASSERT_TRUE(LoadOnline().Succeeded);
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
    EXPECT_EQ(Engine::Files::ReadBytes(Cache("Place_Tables")), goodCache);
}

TEST_F(TableLoaderTest, BrokenTableKeepsItsRowsAndTheOthersLoad) {
    ASSERT_TRUE(LoadOnline().Succeeded);
    tables_.texts["l_RoomConfig"] = kRoomHeader + "1,1,1,1,one,10,1,Room,5,0\n";
    tables_.texts["l_UiMessageCN"] = "Id,Text\n17,大堂\n";
    server_.Serve(tables_.Build());
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded);
    EXPECT_EQ(status.FailedTables, std::vector<std::string>{"l_RoomConfig"});
    EXPECT_EQ(l_RoomConfig::List().size(), 2u);
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "大堂");
}

TEST_F(TableLoaderTest, RepeatedTextIdFailsOnlyThatDictionary) {
    tables_.texts["l_UiMessageCN"] = "Id,Text\n17,甲\n17,乙\n";
    tables_.texts["l_UiMessageEn"] = "Id,Text\n17,Desk\n";
    server_.Serve(tables_.Build());
    const auto status = LoadOnline();
    ASSERT_TRUE(status.Succeeded);
    EXPECT_EQ(status.FailedTables, std::vector<std::string>{"l_UiMessageCN"});
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "17");
    ASSERT_TRUE(l_UiMessageEn::DicTable().Find(17));
    EXPECT_EQ(*l_UiMessageEn::DicTable().Find(17), "Desk");
}

TEST_F(TableLoaderTest, FileRootLoadsLikeHttp) {
    Engine::Testing::TempFolder tree;
    const auto folder = tree.Path() / "patch" / "hotel" / "table" / "China" / "Android" / "10";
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

TEST(MigrationConfigTest, AddressesAndPaths) {
    AppConfig::Configure("http://server", "");
    const auto migration = MigrationConfig::MigrationEnum();
    EXPECT_EQ(MigrationConfig::URL_Tableinfo(migration),
              "http://server/patch/hotel/table/China/Android/10/l_tableinfo");
    EXPECT_EQ(MigrationConfig::URL_TableDatabaseBundle(migration, "Config_Place"),
              "http://server/patch/hotel/table/China/Android/10/config_place");
    EXPECT_EQ(MigrationConfig::URL_PatchfileXml(migration),
              "http://server/patch/hotel/table/China/Android/1.0.1/patchfile.xml");
    EXPECT_FALSE(MigrationConfig::URL_TableDatabaseBundle(migration, "a/b"));
    EXPECT_FALSE(MigrationConfig::GetDataFilePath(migration, ".."));
    EXPECT_EQ(MigrationConfig::GetDataFilePath(migration, "Config_Place")->filename(), "Config_Place");
}

} // namespace

namespace {

// The tables the build packs from content/tables load whole, every one of the 32.
TEST(DefaultContentTest, EveryDefaultTableLoadsFromTheGeneratedServer) {
    Engine::Testing::TempFolder data;
    const auto previous = Engine::Application::persistentDataPath();
    Engine::Application::SetPersistentDataPath(data.Path());
    const std::string server = Game::Config::DefaultContentServer();
    ASSERT_FALSE(server.empty());
    AppConfig::Configure(server, "");
    Engine::World world;
    Game::Config::l_TableLoader loader;
    Engine::StartTask(loader.LoadOnline());
    for (int frame = 0; frame < 600 && !loader.IsDone(); ++frame) {
        world.RunFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(loader.IsDone());
    EXPECT_TRUE(loader.Status().Succeeded) << loader.Status().Error;
    EXPECT_TRUE(loader.Status().FailedTables.empty());
    EXPECT_EQ(loader.TableList.size(), 32u);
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
