// Hostile catalogs of the addressable-asset service: numbers out of range, wrong types, deep
// nesting, huge lists. Each ends with a clear log line; what is sound in the same catalog still
// serves, and nothing throws out of the service.
#include "engine/assets/Addressables.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/files/Crc32.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Engine::AddressableHandle;
using Engine::AddressableStatus;
using Engine::LogLevel;

// One way to spoil a catalog, with the outcome expected of it. The test body is the same for each
// case, so a new one needs just another entry in the list below.
struct CatalogCase {
    const char* name;
    // Changes the sound catalog (bundle "b" for key "1", bundle "good" for key "good").
    std::function<std::string(nlohmann::json catalog)> spoil;
    // Matched as part of a log message, so a fragment such as "nests deeper than" will do.
    const char* logLine;    // the error the service logs
    // True where the damage stays within one bundle or key; false where the catalog as a whole is
    // refused and "good" fails with it.
    bool goodKeyStillServes; // the spoilt part is dropped, the rest of the catalog is used
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its output, so
// it must stay in the same namespace as CatalogCase.
void PrintTo(const CatalogCase& c, std::ostream* out) { *out << c.name; }

// Sets up a file-based server folder holding two bundles and a catalog, and asks the service for
// download sizes. The constructor writes the bundles, a test writes the catalog text, and
// Configure points the service at the folder. The parameterized tests and the plain test at the
// end share these helpers.
class HostileCatalogTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<CatalogCase> {
protected:
    HostileCatalogTest() {
        Engine::AssetBundleBuilder builder;
        builder.Add("Scene.json", R"({"name": "Hotel1", "roots": []})");
        // Both files hold the same bytes, so one size and one CRC describe either bundle.
        bundle = *builder.Build();
        EXPECT_TRUE(Engine::Files::WriteBytes(root() / "b.bundle", bundle));
        EXPECT_TRUE(Engine::Files::WriteBytes(root() / "good.bundle", bundle));
    }
    // Ends the web requests before the base class is torn down.
    ~HostileCatalogTest() override { Engine::WebRequest::Shutdown(); }

    // Kept apart from the "cache" folder beside it, so a served file is not mistaken for a
    // downloaded one.
    std::filesystem::path root() const { return dataFolder.path() / "server"; }
    // The valid starting point which the cases spoil. Size and CRC are taken from the real bytes,
    // so whatever is left unspoilt stays correct.
    nlohmann::json SoundCatalog() const {
        const auto entry = [&](const char* file) {
            return nlohmann::json{{"file", file}, {"bytes", bundle.size()}, {"crc", Engine::Crc32(bundle)}};
        };
        // The JSON library reads a brace list made up of string-first pairs as an object, and
        // {"b"} as an array with one name.
        return {{"bundles", {{"b", entry("b.bundle")}, {"good", entry("good.bundle")}}},
                {"keys",
                 {{"1", {{"bundles", {"b"}}, {"assets", {"Scene"}}, {"scene", 1}}},
                  {"good", {{"bundles", {"good"}}, {"assets", {"Scene"}}}}}}};
    }
    // Serves the catalog text and asks for a key's download size, as the level load does.
    AddressableHandle AskSize(const std::string& text, const std::string& key) {
        // The catalog must be in place before Configure and the query, which lead the service to
        // read it.
        EXPECT_TRUE(Engine::Files::WriteText(root() / "catalog.json", text));
        Engine::Addressables::Configure("file://" + root().string(), dataFolder.path() / "cache");
        return Ask(key);
    }
    // Asks without configuring again, so a second key is answered from the catalog already in use.
    AddressableHandle Ask(const std::string& key) {
        AddressableHandle query = Engine::Addressables::GetDownloadSizeAsync({key});
        // Each round lets the web requests finish and then runs a frame. The limit of ten makes a
        // query that does not complete fail the IsDone check instead of hanging the test.
        for (int frame = 0; frame < 10 && !query->IsDone(); ++frame) {
            Engine::WebRequest::WaitUntilIdle(5.0);
            RunFrames(1);
        }
        return query;
    }

    Engine::Bytes bundle;
};

// First asks for key "1", whose catalog was spoilt, then for "good" on the same configuration, to
// see how far the damage reaches.
TEST_P(HostileCatalogTest, EndsWithALogLineAndNoThrow) {
    Engine::LogCapture log;
    // The timing covers spoiling and writing the catalog as well as the query, so the largest
    // cases must fit in the two seconds too.
    const auto started = std::chrono::steady_clock::now();
    AddressableHandle query = AskSize(GetParam().spoil(SoundCatalog()), "1");
    ASSERT_TRUE(query->IsDone());
    // Key "1" fails in each case, either through its own entry or bundle or because the whole
    // catalog is refused.
    EXPECT_EQ(query->Status(), AddressableStatus::Failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logLine)) << GetParam().logLine;
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 2.0);

    AddressableHandle good = Ask("good");
    ASSERT_TRUE(good->IsDone());
    EXPECT_EQ(good->Status(), GetParam().goodKeyStillServes ? AddressableStatus::Succeeded : AddressableStatus::Failed);
    // Nothing has been downloaded yet, so the full bundle size is still to fetch.
    if (GetParam().goodKeyStillServes) EXPECT_EQ(good->Size(), static_cast<std::int64_t>(bundle.size()));
}

// Makes key "1" list b0 to b99999. The expected log line gives the count against the limit of 256,
// so the list is refused for its length and not for the bundles it names.
std::string ManyBundlesKey(nlohmann::json catalog) {
    nlohmann::json names = nlohmann::json::array();
    for (int i = 0; i < 100'000; ++i) names.push_back("b" + std::to_string(i));
    catalog["keys"]["1"]["bundles"] = std::move(names);
    return catalog.dump();
}

// Adds x0 to x4999 to the two sound bundles, 5002 in all, which is over the limit of 4096. This
// limit is on the catalog, so "good" is lost as well.
std::string ManyBundles(nlohmann::json catalog) {
    for (int i = 0; i < 5000; ++i)
        catalog["bundles"]["x" + std::to_string(i)] = {{"file", "x.bundle"}, {"bytes", 1}, {"crc", 1}};
    return catalog.dump();
}

// The first eight cases damage one bundle or one key, and the rest of the catalog must still
// serve. The last four refuse the catalog outright: too many bundles, nesting too deep, text too
// long, or a root that is no object. A CRC of 1e20 lies far above the 32-bit maximum of
// 4294967295, and the padding alone is 5 * 1048576 = 5242880 characters. The final lambda turns
// the case name into the test name, so names must be unique and hold just letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCatalogTest,
    testing::Values(
        CatalogCase{"CrcPastThirtyTwoBits",
                    [](nlohmann::json c) { c["bundles"]["b"]["crc"] = 1e20; return c.dump(); },
                    "bundle \"b\" has a size or CRC out of range", true},
        CatalogCase{"SizeOfTenToThe300",
                    [](nlohmann::json c) { c["bundles"]["b"]["bytes"] = 1e300; return c.dump(); },
                    "bundle \"b\" has a size or CRC out of range", true},
        CatalogCase{"NegativeSize",
                    [](nlohmann::json c) { c["bundles"]["b"]["bytes"] = -5; return c.dump(); },
                    "bundle \"b\" has a size or CRC out of range", true},
        CatalogCase{"CrcAsText",
                    [](nlohmann::json c) { c["bundles"]["b"]["crc"] = "deadbeef"; return c.dump(); },
                    "bundle \"b\" has a size or CRC out of range", true},
        CatalogCase{"FileAsNumber",
                    [](nlohmann::json c) { c["bundles"]["b"]["file"] = 7; return c.dump(); },
                    "bundle \"b\" has an unsafe name or file", true},
        CatalogCase{"BundleEntryNoObject",
                    [](nlohmann::json c) { c["bundles"]["b"] = 5; return c.dump(); },
                    "bundle \"b\" is no object", true},
        CatalogCase{"KeyBundlesAsText",
                    [](nlohmann::json c) { c["keys"]["1"]["bundles"] = "b"; return c.dump(); },
                    "key \"1\" is no object with lists of names", true},
        CatalogCase{"KeyListingAHundredThousandBundles", ManyBundlesKey,
                    "key \"1\" lists 100000 bundles, more than the 256 allowed", true},
        CatalogCase{"FiveThousandBundles", ManyBundles, "more than the 4096 allowed", false},
        CatalogCase{"ThreeHundredThousandNestedArrays",
                    [](nlohmann::json) {
                        // Built as plain text, so the test itself does not have to create or dump
                        // a JSON value nested 300000 levels deep.
                        return "{\"bundles\": " + std::string(300'000, '[') + std::string(300'000, ']') +
                               ", \"keys\": {}}";
                    },
                    "nests deeper than", false},
        CatalogCase{"FiveMegabytes",
                    [](nlohmann::json c) { c["padding"] = std::string(5u << 20, 'x'); return c.dump(); },
                    "bytes, more than", false},
        CatalogCase{"NoCatalogObject", [](nlohmann::json) { return std::string("[1, 2]"); }, "no JSON object", false}),
    [](const testing::TestParamInfo<CatalogCase>& info) { return std::string(info.param.name); });

// The merge of many keys' bundles is linear: a size query over keys that share most of their
// bundles answers at once.
TEST_F(HostileCatalogTest, AQueryOverManyOverlappingKeysMergesAtOnce) {
    nlohmann::json catalog = SoundCatalog();
    std::vector<std::string> keys;
    for (int k = 0; k < 1000; ++k) {
        nlohmann::json names = nlohmann::json::array();
        // Key k lists "good" and missing(k+1) to missing(k+199), so neighbouring keys share 198 of
        // their 199 missing names. The 1000 lists hold 200000 names but just 1199 different ones.
        // At 200 names a list stays under the limit of 256, so the keys themselves are accepted.
        for (int i = 0; i < 200; ++i) names.push_back(i == 0 ? "good" : "missing" + std::to_string((k + i) % 3000));
        catalog["keys"]["k" + std::to_string(k)] = {{"bundles", std::move(names)}};
        keys.push_back("k" + std::to_string(k));
    }
    ASSERT_TRUE(Engine::Files::WriteText(root() / "catalog.json", catalog.dump()));
    Engine::Addressables::Configure("file://" + root().string(), dataFolder.path() / "cache");
    Engine::LogCapture log;
    // Started after the catalog is written, so the limit below measures loading, merging and
    // answering.
    const auto started = std::chrono::steady_clock::now();
    AddressableHandle query = Engine::Addressables::GetDownloadSizeAsync(keys);
    for (int frame = 0; frame < 10 && !query->IsDone(); ++frame) {
        Engine::WebRequest::WaitUntilIdle(5.0);
        RunFrames(1);
    }
    ASSERT_TRUE(query->IsDone());
    // One missing bundle is enough to fail the query as a whole, even though "good" is present.
    EXPECT_EQ(query->Status(), AddressableStatus::Failed) << "the merged list names missing bundles";
    // A listed bundle that the catalog lacks is logged as a warning, unlike the malformed entries
    // above, which are errors.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is missing from the catalog"));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 2.0);
}

} // namespace
