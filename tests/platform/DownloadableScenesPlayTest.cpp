// Downloadable hotel scenes in a real launch (the game view's IsHotFix off): the size check,
// the update prompt, the download with its progress, the hotel played from its bundle, and the
// cache the next launch plays from. The build's own server tree is served over loopback.
#include "platform/assets/AddressablesContentService.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/files/Crc32.h"
#include "engine/files/Files.h"
#include "flow/GameStartBehaviour.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/HintUpdateHudMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "BuildPaths.h"

#ifdef HOTEL_CONTENT_SERVER_DIR

namespace {

using Game::UI::Hud::HintUpdateHudMediator;
using TestSupport::HotelLaunch;

// Serves both as the request path on the server and as the folder below the content directory, so
// one constant finds a file either way.
constexpr const char* kBundleRoot = "/patch/hotel/bundle/Android";

// Holds what must outlast a single launch: the server with its request counts and the data folder
// with the cached bundles. Each test owns its launches as locals, so they end before these members
// do, and two launches in one test share the same cache.
class DownloadableScenesPlayTest : public ::testing::Test {
protected:
    DownloadableScenesPlayTest() { server.ServeFolder(HOTEL_CONTENT_SERVER_DIR); }
    // The flag is static and would otherwise stay on for tests that run later in the same process.
    ~DownloadableScenesPlayTest() override { Game::LoadResourceController::IsHotFixPattern = false; }

    // A launch whose game view downloads its hotel scenes.
    std::unique_ptr<HotelLaunch> Launch() {
        auto launch = std::make_unique<HotelLaunch>(data.path(), Game::LaunchOptions{.contentUrl = server.Root()});
        // The start scene has copied its switches by now; the flag is read when play starts.
        Game::LoadResourceController::IsHotFixPattern = true;
        // Not an owning pointer: the caller holds the launch. Once that launch is gone, Prompt
        // must not be called until Launch has run again.
        current = launch.get();
        return launch;
    }
    // Looks the prompt up afresh on each call, so tests never keep a pointer to one that has
    // closed. It returns null before the start scene exists and while no prompt is open. The HUD
    // list hands out const pointers, hence the cast before a button can be pressed.
    HintUpdateHudMediator* Prompt() const {
        const Game::Managers::HudManager* huds = current != nullptr && current->Start() ? current->Start()->Huds() : nullptr;
        for (int i = 0; huds != nullptr && i < huds->AdditionalCount(); ++i) {
            if (auto* prompt = dynamic_cast<const HintUpdateHudMediator*>(huds->AdditionalAt(i)))
                return const_cast<HintUpdateHudMediator*>(prompt);
        }
        return nullptr;
    }
    std::filesystem::path CachedBundle() const { return data.path() / "Bundles" / "hotel1.bundle"; }
    // Reads the file from disk, not over HTTP, so it neither adds to the request counts nor sees a
    // replacement given to Serve. A file that cannot be read gives an empty string.
    std::string Served(const std::string& file) const {
        return Engine::Files::ReadText(std::string(HOTEL_CONTENT_SERVER_DIR) + kBundleRoot + "/" + file).value_or("");
    }

    TestSupport::LoopbackHttpServer server;
    TestSupport::TempDataFolder data;
    HotelLaunch* current = nullptr;
};

TEST_F(DownloadableScenesPlayTest, ThePromptDownloadsHotelOneWhichPlaysAndTheNextLaunchPlaysFromTheCache) {
    {
        // The block ends the first launch before the second one starts; only the data folder and
        // the server carry over.
        Engine::LogCapture log;
        auto launch = Launch();
        ASSERT_TRUE(launch->RunUntil([&] { return Prompt() != nullptr; }));
        // This ordinary progress line is logged at Error level, and the check must name that level
        // to find it.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "1 :对比文件更新，大小"));
        Prompt()->OnUpdateButtonClick();
        ASSERT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(1); }));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "场景-1-加载结束"));
        EXPECT_EQ(Engine::Files::ReadText(CachedBundle()), Served("hotel1.bundle"));
    }
    const int fetched = server.Requests(std::string(kBundleRoot) + "/hotel1.bundle");
    EXPECT_EQ(fetched, 1);

    auto again = Launch();
    bool prompted = false;
    // The predicate notes a prompt at every step, because a look at the end alone would miss one
    // that had opened and closed again.
    ASSERT_TRUE(again->RunUntil([&] {
        prompted = prompted || Prompt() != nullptr;
        return again->PlayingHotel(1);
    }));
    EXPECT_FALSE(prompted) << "everything was cached";
    EXPECT_EQ(server.Requests(std::string(kBundleRoot) + "/hotel1.bundle"), fetched);
}

TEST_F(DownloadableScenesPlayTest, ABundleFailingItsCrcIsNotCachedAndTheNextTryDownloadsTheGoodOne) {
    std::string damaged = Served("hotel1.bundle");
    ASSERT_FALSE(damaged.empty());
    // Flipping one bit in the middle keeps the size as listed, so only the CRC can tell the
    // difference.
    damaged[damaged.size() / 2] ^= 1;
    server.Serve(std::string(kBundleRoot) + "/hotel1.bundle", damaged);
    Engine::LogCapture log;
    auto launch = Launch();
    ASSERT_TRUE(launch->RunUntil([&] { return Prompt() != nullptr; }));
    Prompt()->OnUpdateButtonClick();
    ASSERT_TRUE(launch->RunUntil([&] { return log.Contains(Engine::LogLevel::Warning, "fails its CRC"); }, 120));
    // The predicate is never true, so this runs to its limit and gives a wrongly cached or loaded
    // scene time to show itself.
    launch->RunUntil([] { return false; }, 5);
    ASSERT_NE(Prompt(), nullptr) << "the prompt stays for another try";
    EXPECT_FALSE(Prompt()->IsDownloading());
    EXPECT_FALSE(Engine::Files::Exists(CachedBundle()));
    EXPECT_FALSE(launch->PlayingHotel(1)) << "an uncached scene is never loaded";

    // The server is mended (as after an outage): the same prompt's next press succeeds.
    server.Serve(std::string(kBundleRoot) + "/hotel1.bundle", std::nullopt);
    Prompt()->OnUpdateButtonClick();
    ASSERT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(1); }));
    EXPECT_TRUE(Engine::Files::Exists(CachedBundle()));
}

TEST_F(DownloadableScenesPlayTest, ACatalogNamingAnUnsafeFileDownloadsNothing) {
    std::string catalog = Served("catalog.json");
    const std::string file = "\"hotel1.bundle\"";
    // Stops here if the name is absent, since replace would throw when given npos as its position.
    ASSERT_NE(catalog.find(file), std::string::npos);
    catalog.replace(catalog.find(file), file.size(), "\"../hotel1.bundle\"");
    server.Serve(std::string(kBundleRoot) + "/catalog.json", catalog);
    Engine::LogCapture log;
    auto launch = Launch();
    ASSERT_TRUE(launch->RunUntil([&] { return Prompt() != nullptr; }));
    Prompt()->OnUpdateButtonClick();
    // Nothing is expected to happen, so there is no event to wait for and the launch simply runs
    // to the limit.
    launch->RunUntil([] { return false; }, 30);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "unsafe name"));
    EXPECT_FALSE(launch->PlayingHotel(1));
    // From the Android folder, "../hotel1.bundle" leads to this path. No request for it means the
    // name was refused before anything was fetched. The next line checks the matching place on
    // disk, one level above Bundles.
    EXPECT_EQ(server.Requests("/patch/hotel/bundle/hotel1.bundle"), 0);
    EXPECT_FALSE(Engine::Files::Exists(data.path() / "hotel1.bundle"));
    EXPECT_FALSE(Engine::Files::Exists(CachedBundle()));
}

// Bundles that pass their CRC but whose scene does not load: each load is refused with a clear
// line, the bundle leaves the cache and the prompt offers the download again, whether the bad
// bundle was just downloaded or found cached at a later launch; the completion line is never
// logged for them.
struct BadScene {
    const char* name;
    // A function, so the large scene texts are built when a case runs and not when the cases are
    // registered.
    std::function<std::string()> text;
    const char* refusal;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const BadScene& c, std::ostream* out) { *out << c.name; }

// Builds a single chain, opening every object first and then closing them all. Depth 2 gives one
// root "o" with one child "o", whose children are empty.
std::string NestedObjects(int depth) {
    std::string text = R"({"name": "Hotel1", "roots": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "o", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// Puts all objects side by side as roots, with a comma before each except the first, so the count
// grows while the nesting stays flat.
std::string ManyObjects(int count) {
    std::string text = R"({"name": "Hotel1", "roots": [)";
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + R"({"name": "o"})";
    return text + "]}";
}

class BadSceneBundleTest : public DownloadableScenesPlayTest, public testing::WithParamInterface<BadScene> {
protected:
    // Serves hotel 1's bundle holding the case's scene, listed with its true size and CRC.
    Engine::Bytes ServeBadBundle() {
        Engine::AssetBundleBuilder builder;
        builder.Add("Hotel1.json", GetParam().text());
        const Engine::Bytes bundle = *builder.Build();
        nlohmann::json catalog = nlohmann::json::parse(Served("catalog.json"));
        // Without the new size and CRC the bundle would be turned away as a damaged download, and
        // its scene would never be tried.
        catalog["bundles"]["hotel1"]["bytes"] = bundle.size();
        catalog["bundles"]["hotel1"]["crc"] = Engine::Crc32(bundle);
        server.Serve(std::string(kBundleRoot) + "/catalog.json", catalog.dump());
        server.Serve(std::string(kBundleRoot) + "/hotel1.bundle", std::string(bundle.begin(), bundle.end()));
        return bundle;
    }
    // This line is common to all cases; the reason particular to each case is checked apart,
    // through its refusal text.
    bool Refused(const Engine::LogCapture& log) const {
        return log.Contains(Engine::LogLevel::Error, "hotel 1 did not load from its downloaded content");
    }
};

TEST_P(BadSceneBundleTest, IsRefusedRemovedFromTheCacheAndOfferedAgain) {
    const Engine::Bytes bundle = ServeBadBundle();
    {
        Engine::LogCapture log;
        auto launch = Launch();
        ASSERT_TRUE(launch->RunUntil([&] { return Prompt() != nullptr; }));
        Prompt()->OnUpdateButtonClick();
        ASSERT_TRUE(launch->RunUntil([&] { return Refused(log); }));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, GetParam().refusal)) << GetParam().refusal;
        EXPECT_NE(Prompt(), nullptr) << "the download is offered again";
        EXPECT_FALSE(Engine::Files::Exists(CachedBundle()));
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "场景-1-加载结束"));
        EXPECT_FALSE(launch->PlayingHotel(1));
    }
    // The same bundle found in the cache at a later launch (cached before this build refused it).
    ASSERT_TRUE(Engine::Files::WriteBytes(CachedBundle(), bundle));
    Engine::LogCapture log;
    auto again = Launch();
    // No button is pressed here: the launch finds the bundle in the cache and tries it by itself.
    ASSERT_TRUE(again->RunUntil([&] { return Refused(log); }));
    EXPECT_TRUE(again->RunUntil([&] { return Prompt() != nullptr; }, 5));
    EXPECT_FALSE(Engine::Files::Exists(CachedBundle()));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "场景-1-加载结束"));

    // The server mended, the offered download plays the hotel.
    server.Serve(std::string(kBundleRoot) + "/catalog.json", std::nullopt);
    server.Serve(std::string(kBundleRoot) + "/hotel1.bundle", std::nullopt);
    // The catalog read by this launch still lists the bad bundle's size and CRC, which the good
    // bundle would not match.
    Game::Platform::AddressablesContentService::ConfigureAddressables(); // the catalog anew
    Prompt()->OnUpdateButtonClick();
    ASSERT_TRUE(again->RunUntil([&] { return again->PlayingHotel(1); }));
    // The same log lacked this line a moment ago, so it can only come from the good bundle.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "场景-1-加载结束"));
}

// Each case is meant to meet one limit alone: 20,000 nested objects stay under the 50,000 allowed
// but pass 128 levels, while 60,000 flat ones pass the count without nesting. The last case is
// JSON cut off in the middle. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneBundleTest,
    testing::Values(BadScene{"TwentyThousandNestedObjects", [] { return NestedObjects(20'000); },
                             "nests deeper than 128 levels"},
                    BadScene{"SixtyThousandObjects", [] { return ManyObjects(60'000); },
                             "holds 60000 objects, more than the 50000 allowed"},
                    BadScene{"KilometreAndAHalfFloor",
                             [] {
                                 // A single box is enough: its 1500 m along two axes exceeds the
                                 // 400 m allowed.
                                 return std::string(R"({"name": "Hotel1", "roots": [{"name": "Walkable", "layer": 8,
                                     "components": [{"type": "BoxCollider", "fields": {"size": [1500, 0.2, 1500]}}]}]})");
                             },
                             "the boxes span 1500 by 1500 m, more than the 400 m allowed"},
                    BadScene{"NoJson", [] { return std::string("{\"roots\": [ {"); }, "is missing or not"}),
    [](const testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

} // namespace

#endif
