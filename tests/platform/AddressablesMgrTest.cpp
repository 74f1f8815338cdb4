#include "platform/assets/AddressablesMgr.h"
#include "platform/assets/TestDemo.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/Crc32.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace {

using Game::Platform::AddressableAsset;
using Game::Platform::AddressablesMgr;
using Game::Platform::AddressablesParam;

// Zero and negative sizes give a bare "0" without a unit. A unit starts exactly at its power, so
// 1023 stays in bytes and 1024 is 1 KB. Decimals stop at two and trailing zeros are dropped: 1100
// / 1024 = 1.074 gives 1.07, 1536 / 1024 gives 1.5.
TEST(AddressablesMgr, BytesToMemorySizePicksItsUnitByWholePowersOf1024) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "0"},          {0, "0"},          {1, "1 B"},         {512, "512 B"},     {1023, "1023 B"},
        {1024, "1 KB"},     {1536, "1.5 KB"},  {1100, "1.07 KB"},  {5242880, "5 MB"}, {1073741824, "1 GB"},
        {1099511627776LL * 2048, "2048 TB"}, // no unit above TB
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(AddressablesMgr::BytesToMemorySize(bytes), text) << bytes;
}

// A content root in the test's data folder: bundle "b" holds the texts "Cube" and "Note".
class AddressablesMgrTest : public TestSupport::EngineTest {
protected:
    AddressablesMgrTest() {
        const std::filesystem::path root = dataFolder.path() / "server";
        Engine::AssetBundleBuilder builder;
        builder.Add("Cube.json", R"({"name": "Cube"})");
        builder.Add("Note.txt", "hello");
        const Engine::Bytes bundle = *builder.Build();
        EXPECT_TRUE(Engine::Files::WriteBytes(root / "b.bundle", bundle));
        // Size and CRC come from the very bytes written above, so they follow any change to the
        // bundle. All keys lead to that one bundle, so downloading one key caches the assets of
        // the others. The last test needs Hotel and hotel1 present and hotel2 absent.
        const nlohmann::json catalog = {
            {"bundles", {{"b", {{"file", "b.bundle"}, {"bytes", bundle.size()}, {"crc", Engine::Crc32(bundle)}}}}},
            {"keys",
             {{"Cube", {{"bundles", {"b"}}, {"assets", {"Cube"}}}},
              {"Note", {{"bundles", {"b"}}, {"assets", {"Note"}}}},
              {"Both", {{"bundles", {"b"}}, {"assets", {"Cube", "Note"}}}},
              {"Hotel", {{"bundles", {"b"}}, {"assets", {"Cube"}}}},
              {"hotel1", {{"bundles", {"b"}}, {"assets", {"Note"}}}}}}};
        EXPECT_TRUE(Engine::Files::WriteText(root / "catalog.json", catalog.dump()));
        Engine::Addressables::Configure("file://" + root.string(), dataFolder.path() / "cache");
    }
    // This body runs before the base class is torn down, so web requests end while the data folder
    // they read still exists.
    ~AddressablesMgrTest() override { Engine::WebRequest::Shutdown(); }

    // Each round lets pending requests finish, then runs a frame in which their results can be
    // handled. Queued work needs several rounds, because handling one answer may start the next
    // request.
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            Engine::WebRequest::WaitUntilIdle(5.0);
            RunFrames(1);
        }
    }
};

TEST_F(AddressablesMgrTest, SizeChecksAndDownloadsAnswerInQueueOrderAndTheCacheEndsTheNeed) {
    std::vector<std::string> answers;
    // Flattens an answer to one line, as in "second failed none 0", so flags and content are
    // compared together.
    auto record = [&](std::string who) {
        return [&answers, who](const AddressablesParam& p) {
            answers.push_back(who + (p.isrequest ? " ok " : " failed ") + (p.isupdate ? "update " : "none ") + p.content);
        };
    };
    AddressablesMgr& manager = *AddressablesMgr::Instance();
    // All three are queued before any frame runs, and the middle key is not in the catalog.
    manager.GetNeedLoadAsset({{"Cube"}, record("first")});
    manager.GetNeedLoadAsset({{"Missing"}, record("second")});
    manager.GetNeedLoadAsset({{"Note"}, record("third")});
    Settle();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].starts_with("first ok update ")) << answers[0];
    EXPECT_EQ(answers[1], "second failed none 0") << "a failed check does not hold the next one back";
    EXPECT_TRUE(answers[2].starts_with("third ok update ")) << answers[2];

    std::vector<AddressablesParam> reports;
    manager.GetLoadAsset({{"Both"}, [&](const AddressablesParam& p) { reports.push_back(p); }});
    Settle();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().isrequest);
    // Every report but the last is progress, with isupdate set and isrequest not yet. Writing i +
    // 1 < size avoids the wrap-around of an unsigned size() - 1.
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) EXPECT_TRUE(reports[i].isupdate && !reports[i].isrequest);

    answers.clear();
    // Cube was never downloaded under its own key, but Both fetched the same bundle, so nothing is
    // left to fetch.
    manager.GetNeedLoadAsset({{"Cube"}, record("cached")});
    Settle();
    EXPECT_EQ(answers, std::vector<std::string>{"cached ok none 0"});
}

TEST_F(AddressablesMgrTest, TheSameNameAndTypeLoadsOnceAndIsReleasedWithItsLastHolder) {
    AddressablesMgr& manager = *AddressablesMgr::Instance();
    manager.GetLoadAsset({{"Both"}, {}});
    Settle();

    int called = 0;
    std::string text;
    auto load = [&](AddressableAsset type, const std::string& name) {
        manager.LoadAssetAsync(type, name, [&](const Engine::AddressableOperation& done) {
            ++called;
            text = done.Texts().front();
        });
    };
    // No frame runs between the two loads, yet they share one entry: its count is 2 and both
    // callbacks run.
    load(AddressableAsset::GameObject, "Cube");
    load(AddressableAsset::GameObject, "Cube");
    Settle();
    const std::string key = AddressablesMgr::KeyOf(AddressableAsset::GameObject, "Cube");
    EXPECT_EQ(key, "Cube_GameObject");
    ASSERT_NE(manager.Cached(key), nullptr);
    EXPECT_EQ(manager.Cached(key)->count, 2u);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(text, R"({"name": "Cube"})");

    load(AddressableAsset::TextAsset, "Cube");
    Settle();
    EXPECT_NE(manager.Cached(AddressablesMgr::KeyOf(AddressableAsset::TextAsset, "Cube")), nullptr) << "two types, two entries";

    // The count goes from 2 to 1, which keeps the entry, then to 0, which drops it.
    manager.Release(AddressableAsset::GameObject, "Cube");
    EXPECT_NE(manager.Cached(key), nullptr);
    manager.Release(AddressableAsset::GameObject, "Cube");
    EXPECT_EQ(manager.Cached(key), nullptr);
    manager.Release(AddressableAsset::GameObject, "Never"); // nothing to release

    int failed = 0;
    manager.LoadAssetAsync(AddressableAsset::TextAsset, "Missing", [&](const Engine::AddressableOperation&) { ++failed; });
    Settle();
    EXPECT_EQ(failed, 0) << "a failed load never calls back";
    EXPECT_EQ(manager.Cached(AddressablesMgr::KeyOf(AddressableAsset::TextAsset, "Missing")), nullptr);
}

TEST_F(AddressablesMgrTest, SetLoadsMergeTheKeysAssets) {
    AddressablesMgr::Instance()->GetLoadAsset({{"Both"}, {}});
    Settle();
    // Note names {Note} and Both names {Cube, Note}. Union lists the shared Note once,
    // Intersection keeps only that one, and UseFirst takes the first key's set alone.
    const std::pair<Engine::MergeMode, std::vector<std::string>> cases[] = {
        {Engine::MergeMode::Union, {"hello", R"({"name": "Cube"})"}}, // in the keys' order
        {Engine::MergeMode::Intersection, {"hello"}},
        {Engine::MergeMode::UseFirst, {"hello"}},
    };
    for (const auto& [mode, expected] : cases) {
        std::vector<std::string> loaded;
        Engine::Addressables::LoadAssetsAsync({"Note", "Both"}, mode, [&](const std::string& t) { loaded.push_back(t); });
        Settle(3);
        EXPECT_EQ(loaded, expected) << static_cast<int>(mode);
    }
}

TEST_F(AddressablesMgrTest, TheTestSceneOffersTheDownloadsItNeedsThenPlacesTheCube) {
    Engine::Ref<Game::Platform::TestDemo> demo = Engine::GameObject::Create("TestDemo")->AddComponent<Game::Platform::TestDemo>();
    auto button = [](const char* name) { return Engine::GameObject::Create(name)->AddComponent<Engine::Button>(); };
    demo->BeginBtn = button("Begin");
    demo->NeedUpdate1Btn = button("Update1");
    demo->NeedUpdate2Btn = button("Update2");
    demo->NeedUpdate3Btn = button("Update3");
    Settle();
    auto shown = [](const Engine::Ref<Engine::Button>& b) { return b->gameObject().activeSelf(); };
    EXPECT_TRUE(shown(demo->NeedUpdate1Btn));
    EXPECT_TRUE(shown(demo->NeedUpdate2Btn));
    EXPECT_FALSE(shown(demo->NeedUpdate3Btn)) << "hotel2 is in no catalog";
    EXPECT_FALSE(shown(demo->BeginBtn));

    // The click reveals Begin at once, before any further frame; the Settle after it brings in the
    // bundle that the Cube template comes from.
    demo->NeedUpdate1Btn->onClick.Invoke();
    EXPECT_TRUE(shown(demo->BeginBtn));
    Settle();
    Engine::LogCapture log;
    demo->BeginBtn->onClick.Invoke();
    Settle();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "开始游戏"));
    EXPECT_TRUE(Engine::GameObject::Find("Cube(Clone)")) << "the downloaded template is placed";
}

} // namespace
