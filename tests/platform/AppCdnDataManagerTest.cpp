#include "data/config/GameConfig.h"
#include "data/tables/AppCdnDataManager.h"
#include "data/tables/DefaultContentServer.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "engine/hotpatch/PatchSignature.h"
#include "engine/net/WebRequest.h"
#include "data/config/AppConfig.h"
#include "tests/support/Loopback.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <thread>
#include <tuple>
#include "BuildPaths.h"

namespace {

using namespace std::chrono_literals;

// Starts with a slash because it serves both as the HTTP request path and as text appended to a
// file root.
constexpr const char* kGameInfoPath = "/patch/hotel/game/Android/cdndata.xml";

// Copy of the client's three static strings, so one comparison covers them all and a failure
// prints them together. The member order matters, as Current and the case table fill them by
// position.
struct Versions {
    std::string patch;
    std::string table;
    std::string migration;
    bool operator==(const Versions&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Versions& v) {
    return out << "{patch \"" << v.patch << "\", table \"" << v.table << "\", migration \"" << v.migration
               << "\"}";
}

Versions Current() {
    return {AppCdnDataManager::PatchVersion, AppCdnDataManager::TableVersion, AppCdnDataManager::Migration};
}

// Must stay defined above kCases, which copies it during static initialisation; within one source
// file such objects are built in order of definition.
const Versions kDefaults{"1.0.1", "10", "China"};

// A game-information file with "{V}" standing for the running application version.
std::string WithVersion(std::string text) {
    const std::string version = AppConfig::GetBundleVersion();
    // The search resumes after the inserted version, so inserted text is never scanned again. With
    // version 2.5, "{V}.1" becomes "2.5.1", an entry that must not match.
    for (std::size_t at = text.find("{V}"); at != std::string::npos;
         at = text.find("{V}", at + version.size()))
        text.replace(at, 3, version);
    return text;
}

std::string File(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<CdnDataInfo>\n" + entries + "\n</CdnDataInfo>\n";
}

// A fresh world whose one object holds the client; the versions and the download server are
// put back after each test, as the table loader of other tests reads them.
class AppCdnDataManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { SetVersions(kDefaults); }
    // Requests are shut down before the shared state is reset. The patch runtime has to be emptied
    // too, or its hooks would stay active for later tests.
    void TearDown() override {
        Engine::WebRequest::Shutdown();
        Engine::HotPatchRuntime::Active().Unload();
        SetVersions(saved_);
        AppConfig::Configure(savedServer_, savedWebPage_);
    }
    static void SetVersions(const Versions& v) {
        AppCdnDataManager::PatchVersion = v.patch;
        AppCdnDataManager::TableVersion = v.table;
        AppCdnDataManager::Migration = v.migration;
    }

    // Starts the client's object and runs frames until its routine has ended (5 s at most).
    Engine::Ref<AppCdnDataManager> RunClient(const std::string& downloadServer) {
        AppConfig::Configure(downloadServer, "");
        Engine::Ref<AppCdnDataManager> client =
            Engine::GameObject::Create("CdnData")->AddComponent<AppCdnDataManager>();
        RunFrames(1); // Start begins the routine
        // A time limit rather than a frame count, as answers come from another thread; the short
        // sleep gives that thread time to work. Running out only records a failure, so the caller
        // still gets the client.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (world->coroutines().RunningCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(world->coroutines().RunningCount(), 0u) << "the game-information routine never ended";
        return client;
    }

    // A file:// game root in the test's data folder holding the file when one is given.
    std::string FileRoot(const std::optional<std::string>& body) {
        const std::filesystem::path root = dataFolder.path() / "server";
        Engine::Files::CreateDirectory(root);
        if (body) {
            // Joined as text, because with the / operator of std::filesystem a right side that
            // starts with a slash would replace root instead of extending it.
            EXPECT_TRUE(Engine::Files::WriteText(root.string() + kGameInfoPath, *body));
        }
        return "file://" + root.string();
    }

    TestSupport::LoopbackHttpServer server; // outlives TearDown, so the web worker lets go of its connection first

private:
    Versions saved_ = Current();
    // Configure takes the bare server root, while CDNAddress returns it with "/patch/hotel/" at
    // the end, so those 13 characters are cut: "root/patch/hotel/" becomes "root".
    std::string savedServer_ = [] {
        std::string address = AppConfig::CDNAddress();
        return address.substr(0, address.size() - std::string("/patch/hotel/").size());
    }();
    std::string savedWebPage_ = AppConfig::APP_WED();
};

enum class Transport { FileRoot, Http };

void PrintTo(Transport transport, std::ostream* out) {
    *out << (transport == Transport::FileRoot ? "FileRoot" : "Http");
}

struct GameInfoCase {
    const char* name;
    std::optional<std::string> file; // none: the server has no such file
    Versions expected;
    bool warns = false;
};

// Readable case names in the test list.
void PrintTo(const GameInfoCase& c, std::ostream* out) {
    *out << c.name;
}

// An entry counts only on an exact version match, and the first match is used alone: in the
// two-entry case Table 12 and Patch 1.0.2 apply, while the later entry's Migration is not merged
// in. Values are judged one by one, so a refused Table "../x" and an empty Patch leave the old
// values in place while Migration still becomes Taiwan. A missing file passes silently, but one
// that cannot be parsed, or has another root element, warns.
const GameInfoCase kCases[] = {
    {"OnlyTableChangesTheTableVersion",
     File(R"(<GameInfo Version="{V}" Table="12"/>)"),
     {"1.0.1", "12", "China"}},
    {"FirstOfTwoEntriesForTheVersionApplies",
     File(R"(<GameInfo Version="9.9.9" Table="99" Patch="9"/>
             <GameInfo Version="{V}" Table="12" Patch="1.0.2"/>
             <GameInfo Version="{V}" Table="13" Migration="Other"/>)"),
     {"1.0.2", "12", "China"}},
    {"EveryAttributeReplacesItsValue",
     File(R"(<GameInfo Version="{V}" Patch="1.0.3" Table="11" Migration="Taiwan"/>)"),
     {"1.0.3", "11", "Taiwan"}},
    {"NoEntryForTheRunningVersionChangesNothing",
     File(R"(<GameInfo Version="{V}.1" Table="12"/><GameInfo Table="13"/><GameInfo Version="" Table="14"/>)"),
     kDefaults},
    {"MissingFileChangesNothing", std::nullopt, kDefaults},
    {"UnreadableFileChangesNothing", std::string("<CdnDataInfo><GameInfo Version=\"{V}\" Table=\"12\">"),
     kDefaults, true},
    {"OtherRootElementChangesNothing", std::string(R"(<Other><GameInfo Version="{V}" Table="12"/></Other>)"),
     kDefaults, true},
    {"UnsafeOrEmptyValuesKeepTheirsAndTheSafeOneApplies",
     File(R"(<GameInfo Version="{V}" Table="../x" Patch="" Migration="Taiwan"/>)"),
     {"1.0.1", "10", "Taiwan"},
     true},
    {"PathLikeValuesAreRefused", File(R"(<GameInfo Version="{V}" Table=".." Patch="a/b" Migration="/etc"/>)"),
     kDefaults, true},
};

class GameInfoFileTest : public AppCdnDataManagerTest,
                         public testing::WithParamInterface<std::tuple<Transport, GameInfoCase>> {};

TEST_P(GameInfoFileTest, AppliesOnlyTheFirstMatchingEntryAndOnlySafeValues) {
    const auto& [transport, testCase] = GetParam();
    // An absent file has to stay nullopt, since an empty string would stand for a file that exists
    // but is empty.
    const std::optional<std::string> file =
        testCase.file ? std::optional<std::string>(WithVersion(*testCase.file)) : std::nullopt;
    Engine::LogCapture log;
    std::string root;
    if (transport == Transport::Http) {
        server.Serve(kGameInfoPath, file);
        root = server.Root();
    } else {
        root = FileRoot(file);
    }

    RunClient(root);

    EXPECT_EQ(Current(), testCase.expected);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) > 0, testCase.warns);
    if (transport == Transport::Http) {
        EXPECT_EQ(server.Requests(kGameInfoPath), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(AppCdnDataManager, GameInfoFileTest,
                         testing::Combine(testing::Values(Transport::FileRoot, Transport::Http),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parts are joined as in Http_MissingFileChangesNothing.
                             return std::string(std::get<0>(info.param) == Transport::Http ? "Http_"
                                                                                           : "File_") +
                                    std::get<1>(info.param).name;
                         });

TEST_F(AppCdnDataManagerTest, RefusedConnectionChangesNothing) {
    RunClient("http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()));
    EXPECT_EQ(Current(), kDefaults);
}

TEST_F(AppCdnDataManagerTest, KeepsTheLastFileReadAndValuesAlreadySet) {
    // These values differ from kDefaults to show that attributes absent from the matching entry
    // keep what was set and do not fall back to a default: only Table moves, from 20 to 21.
    SetVersions({"2.0.0", "20", "Taiwan"});
    server.Serve(kGameInfoPath,
                 WithVersion(File(R"(<GameInfo Version="{V}" Table="21"/><GameInfo Version="x" Patch="3"/>)")));
    const auto client = RunClient(server.Root());
    EXPECT_EQ(Current(), (Versions{"2.0.0", "21", "Taiwan"}));
    ASSERT_TRUE(client->ServerCdnDataInfo().has_value());
    EXPECT_EQ(client->ServerCdnDataInfo()->GameInfos.size(), 2u);
}

TEST_F(AppCdnDataManagerTest, ShippedGameInformationFileNamesTheShippedTables) {
    const std::string root = Game::Config::DefaultContentServer();
    if (root.empty()) GTEST_SKIP() << "this build generated no content-server tree";
    // Placeholders that match none of the expected values, so ending at kDefaults proves that the
    // shipped file itself supplied all three.
    SetVersions({"x", "y", "z"});
    const auto client = RunClient(root);
    ASSERT_TRUE(client->ServerCdnDataInfo().has_value());
    EXPECT_EQ(Current(), kDefaults);
}

TEST_F(AppCdnDataManagerTest, PatchFolderIsUnderTheDataFolder) {
    EXPECT_EQ(AppCdnDataManager::GetPatchFolderPath(), dataFolder.path().string() + "/Patch/Fix/");
}

// ---- The hot-fix patch the game-information file leads to ----

#ifdef HOTEL_PATCH_KEY_DIR

constexpr const char* kPatchPath = "/patch/hotel/game/Android/1.0.1/hotfix.patch";

std::vector<std::uint8_t> DevelopmentSecretKey() {
    const auto text = Engine::Files::ReadText(std::filesystem::path(HOTEL_PATCH_KEY_DIR) / "patch-secret.key");
    return text ? Engine::PatchSignature::FromHex(*text).value_or(std::vector<std::uint8_t>{})
                : std::vector<std::uint8_t>{};
}

std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Signed with the build's development key for the running application and patch 1.0.1,
// unless the case says otherwise.
std::string Signed(const std::string& source, const std::string& patchVersion = "1.0.1",
                   std::vector<std::uint8_t> key = DevelopmentSecretKey()) {
    // The signature is bound to the application version and the patch version as well as the
    // source, so a patch signed for one pair does not verify for another.
    return AsText(Engine::PatchSignature::Sign(source, key, AppConfig::GetBundleVersion(), patchVersion));
}

std::string ShippedPatchSource() {
    return Engine::Files::ReadText(std::filesystem::path(HOTEL_SOURCE_DIR) / "content/patches/hotfix.lua")
        .value_or("");
}

std::string PrecompiledChunk() {
    lua_State* L = luaL_newstate();
    luaL_loadstring(L, "return {}");
    std::string bytes;
    lua_dump(
        L,
        [](lua_State*, const void* data, size_t size, void* out) {
            // lua_dump hands the chunk over in pieces and takes a plain function pointer, so the
            // lambda captures nothing and reaches the string through out. Returning 0 tells Lua to
            // go on.
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return 0;
        },
        &bytes, 0);
    lua_close(L);
    return bytes;
}

class HotFixPatchTest : public AppCdnDataManagerTest {
protected:
    // Game information naming patch 1.0.1 is ready for every test; each test decides what, if
    // anything, lies at the patch path.
    void SetUp() override {
        AppCdnDataManagerTest::SetUp();
        server.Serve(kGameInfoPath, WithVersion(File(R"(<GameInfo Version="{V}" Patch="1.0.1"/>)")));
    }
    std::filesystem::path StoredPatch() const {
        return std::filesystem::path(AppCdnDataManager::GetPatchFolderPath()) / "hotfix.patch";
    }
};

TEST_F(HotFixPatchTest, TheShippedPatchIsFetchedStoredAndLoaded) {
    const std::string served = Signed(ShippedPatchSource());
    server.Serve(kPatchPath, served);
    Engine::LogCapture log;

    RunClient(server.Root());

    Engine::HotPatchRuntime& runtime = Engine::HotPatchRuntime::Active();
    ASSERT_TRUE(runtime.Loaded());
    EXPECT_TRUE(runtime.HasHook("GameConfig.GetPlayerCashPileRadius"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "hot-fix patch loaded: version 1.0.1, 1 hooks"));
    // The file is stored byte for byte with its signature, so it can be verified again at a later
    // start.
    EXPECT_EQ(Engine::Files::ReadText(StoredPatch()), served);
    const Game::Config::GameConfig config;
    // With 0.2 the hook gives 1.5 * 1.2 = 1.8 times the configured radius.
    EXPECT_FLOAT_EQ(config.GetPlayerCashPileRadius(0.2f), 1.5f * 1.2f * config.PlayerCashPileRadius);
}

struct BadPatch {
    const char* name;
    // A function, so signing and key generation run inside the test and not while the test list is
    // being built.
    std::function<std::string()> served;
    const char* reason;
};

void PrintTo(const BadPatch& c, std::ostream* out) { *out << c.name; }

class BadHotFixPatchTest : public HotFixPatchTest, public testing::WithParamInterface<BadPatch> {};

// The stored patch is itself validly signed, yet it is no fallback: when the fetched one is
// refused, none is loaded. The stored file must stay as it was, and no .download file may be left
// beside it.
TEST_P(BadHotFixPatchTest, IsRefusedTheStoredPatchKeptAndPlayGoesOnUnpatched) {
    const std::string previous = Signed("return {}");
    ASSERT_TRUE(Engine::Files::WriteText(StoredPatch(), previous));
    server.Serve(kPatchPath, GetParam().served());
    Engine::LogCapture log;

    RunClient(server.Root());

    EXPECT_FALSE(Engine::HotPatchRuntime::Active().Loaded());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, GetParam().reason));
    EXPECT_EQ(Engine::Files::ReadText(StoredPatch()), previous);
    EXPECT_FALSE(Engine::Files::Exists(StoredPatch().string() + ".download"));
    const Game::Config::GameConfig config;
    EXPECT_FLOAT_EQ(config.GetPlayerCashPileRadius(0.0f), config.PlayerCashPileRadius);
}

// The tampered, foreign-key, wrong-version, cut and unsigned files fail at the signature step. The
// other five carry a good signature, so what stops them is the handling of the Lua itself:
// precompiled bytecode is refused, os, io and require are not available, and a budget ends the
// endless loop.
INSTANTIATE_TEST_SUITE_P(
    AppCdnDataManager, BadHotFixPatchTest,
    testing::Values(
        BadPatch{"TamperedByte",
                 [] {
                     std::string file = Signed(ShippedPatchSource());
                     // Flips one bit a little past the middle and keeps the length; a file of 1000
                     // bytes is changed at index 540. The file must be longer than 80 bytes for
                     // the index to fall inside it.
                     file[file.size() / 2 + 40] ^= 1;
                     return file;
                 },
                 "does not verify"},
        BadPatch{"OtherKey",
                 [] { return Signed(ShippedPatchSource(), "1.0.1", Engine::PatchSignature::GenerateKeyPair().secretKey); },
                 "does not verify"},
        BadPatch{"OtherPatchVersion", [] { return Signed(ShippedPatchSource(), "1.0.2"); }, "does not verify"},
        BadPatch{"Truncated", [] { return Signed(ShippedPatchSource()).substr(0, 50); }, "truncated"},
        BadPatch{"Unsigned", [] { return ShippedPatchSource(); }, "does not verify"},
        BadPatch{"PrecompiledChunk", [] { return Signed(PrecompiledChunk()); }, "binary"},
        BadPatch{"OsExecute", [] { return Signed("os.execute('touch /tmp/patched') return {}"); }, "os"},
        BadPatch{"IoOpen", [] { return Signed("io.open('/etc/passwd') return {}"); }, "io"},
        BadPatch{"Require", [] { return Signed("require('socket') return {}"); }, "require"},
        BadPatch{"EndlessLoop", [] { return Signed("while true do end"); }, "budget"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whoever serves the unsigned game-information file picks the patch version: after 1.0.2 was
// loaded once, the validly signed 1.0.1 is refused for good, and 1.0.2 (or newer) still loads.
TEST_F(HotFixPatchTest, APatchOlderThanOneLoadedBeforeIsRefusedThoughValidlySigned) {
    const std::string newer = "/patch/hotel/game/Android/1.0.2/hotfix.patch";
    const std::string newerPatch =
        Signed("return { [\"GameConfig.GetPlayerCashPileRadius\"] = function(a, b) return 2 * b end }", "1.0.2");
    server.Serve(newer, newerPatch);
    server.Serve(kPatchPath, Signed(ShippedPatchSource(), "1.0.1"));
    const auto launch = [&](const char* version) {
        // Without this, a patch left from the launch before would make Loaded() true whatever the
        // new launch did.
        Engine::HotPatchRuntime::Active().Unload();
        server.Serve(kGameInfoPath, WithVersion(File("<GameInfo Version=\"{V}\" Patch=\"" + std::string(version) + "\"/>")));
        RunClient(server.Root());
        return Engine::HotPatchRuntime::Active().Loaded();
    };
    EXPECT_TRUE(launch("1.0.2"));
    {
        Engine::LogCapture log;
        EXPECT_FALSE(launch("1.0.1"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                                 "hot-fix patch 1.0.1 refused: version 1.0.1 is older than 1.0.2, which was loaded before"));
    }
    EXPECT_EQ(Engine::Files::ReadText(StoredPatch()), newerPatch) << "the newer patch stays stored";
    EXPECT_TRUE(launch("1.0.2")) << "the same version loads again";
}

// No loss of network is reported here; the connection itself fails. That is treated as a failed
// fetch, unlike the start without network in the next test, so the stored patch stays unused.
TEST_F(HotFixPatchTest, AnOfflineLaunchLoadsNoPatchEvenWithOneStored) {
    ASSERT_TRUE(Engine::Files::WriteText(StoredPatch(), Signed(ShippedPatchSource())));
    RunClient("http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()));
    EXPECT_FALSE(Engine::HotPatchRuntime::Active().Loaded());
}

// A device without network sends nothing and plays with the patch an earlier start stored, as
// long as it still verifies for the version stored beside it.
TEST_F(HotFixPatchTest, ADeviceWithoutNetworkSendsNothingAndLoadsTheStoredPatch) {
    // A normal online start stores the patch and its version, and the cases below start from these
    // files.
    server.Serve(kPatchPath, Signed(ShippedPatchSource()));
    RunClient(server.Root());
    ASSERT_TRUE(Engine::HotPatchRuntime::Active().Loaded());
    // Counts requests for any path, as the later starts must not even ask for the game
    // information.
    const int sent = server.Requests();
    const std::filesystem::path version = StoredPatch().string() + ".version";
    EXPECT_EQ(Engine::Files::ReadText(version), "1.0.1");

    // The stored patch is signed for 1.0.1, so naming 1.0.2 beside it makes verification fail, and
    // without a version file the patch is not loaded either.
    const struct {
        const char* name;
        const char* storedVersion; // null: none stored
        bool loads;
    } cases[] = {{"as stored", "1.0.1", true}, {"another version", "1.0.2", false}, {"no version", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::HotPatchRuntime::Active().Unload();
        if (c.storedVersion) ASSERT_TRUE(Engine::Files::WriteText(version, c.storedVersion));
        else std::filesystem::remove(version);
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
        Engine::LogCapture log;
        RunClient(server.Root());
        // Cleared straight after the run, before the checks, so the override does not reach the
        // next case or later tests.
        Engine::Application::ClearInternetReachability();
        EXPECT_EQ(server.Requests(), sent) << "no request at all";
        EXPECT_EQ(Engine::HotPatchRuntime::Active().Loaded(), c.loads);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Info, "the stored hot-fix patch is loaded: version 1.0.1"), c.loads);
    }
}

TEST_F(HotFixPatchTest, AFileNameThatIsNoSafeFileNameFetchesNothing) {
    ASSERT_TRUE(Engine::Files::WriteText(dataFolder.path() / "settings.json", R"({"patchFileName": "../evil"})"));
    Engine::Settings::Reload();
    // Seen from the folder of patch 1.0.1, "../evil" resolves to this path. A validly signed patch
    // waits here, so the request count shows whether the name was refused before anything was
    // fetched.
    server.Serve("/patch/hotel/game/Android/evil", Signed(ShippedPatchSource()));
    Engine::LogCapture log;

    RunClient(server.Root());

    EXPECT_FALSE(Engine::HotPatchRuntime::Active().Loaded());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not a safe file name"));
    EXPECT_EQ(server.Requests("/patch/hotel/game/Android/evil"), 0);
    // The checks above use EXPECT, which does not end the test, so this clean-up runs even when
    // one fails and later tests get their settings back.
    std::filesystem::remove(dataFolder.path() / "settings.json");
    Engine::Settings::Reload();
}

#endif // HOTEL_PATCH_KEY_DIR

} // namespace
