// The fixture-save writer: a description becomes the stored preferences the game reads, and a
// description it cannot read in full writes nothing.
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/EntityType.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MathUtil.h"
#include "services/intro/TweenCamera.h"
#include "tests/support/PlayTest.h"
#include "tools/savegen/SaveWriter.h"

namespace {

using Game::Config::EntityType;

// Keeps the description and the written data in two separate temporary folders, so a test can tell
// what the writer copied or created from what was there before.
class SaveWriterTest : public ::testing::Test {
protected:
    // Replaces any earlier save.json. The stream closes at the end of the statement, so a Write()
    // that follows sees the full text.
    void Describe(const std::string& text) const {
        std::ofstream(fixture.path() / "save.json") << text;
    }
    Tools::SaveWriter::Result Write() const { return Tools::SaveWriter::Run(fixture.path(), data.path()); }
    static std::string Key(const std::string& account, const std::string& key) { return account + "_" + key; }

    TestSupport::TempDataFolder fixture;
    TestSupport::TempDataFolder data;
};

TEST_F(SaveWriterTest, WritesThePlacesStarsAndSwitchesUnderTheAccountAndCopiesTheOtherFiles) {
    Describe(R"({"account": "tester", "hotel": 1, "introFlown": true, "guideFinished": true, "buildStars": 7, "cash": 42,
                 "level": 3, "hotels": [2, 3],
                 "places": [{"type": "WC", "number": 1, "bought": true, "cabinVisits": [0, 2]},
                            {"type": "Room", "numbers": [2, 3], "bought": true, "level": 1},
                            {"type": "HorsePark", "number": 1, "bought": true, "stock": 16}]})");
    // A second file beside the description: it must be copied to the data folder as it is, while
    // save.json itself must stay behind.
    std::ofstream(fixture.path() / "settings.json") << R"({"channel": {"loginUser": "tester"}})";

    const Tools::SaveWriter::Result result = Write();
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.json"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "save.json"));

    // Read back as the game reads it, logged in as the account.
    Engine::PlayerPrefs::Open(data.path());
    // Set before Load, so that the model is loaded for the account the description names.
    Game::Domain::GameModel::SetLoginAccountSource([] { return std::optional<std::string>("tester"); });
    const Game::Config::GameConfig config;
    const std::unique_ptr<Game::Domain::GameModel> model = Game::Domain::GameModel::Load(config);
    // The source is static and would outlive this test, so it is cleared for the tests that run
    // later in the same process.
    Game::Domain::GameModel::SetLoginAccountSource(nullptr);
    EXPECT_EQ(model->AccountID, "tester");
    const std::string toilet = Utilities::MathUtil::GenerateEntityID(1, 1, EntityType::WC, 1);
    EXPECT_TRUE(model->LoadPlaceIsPurchased(toilet));
    // The list [0, 2] is stored per cabin, under the toilet's id with _0 and _1 added. The default
    // of -1 tells a stored 0 from a missing key, which is how cabin 2 is shown to be absent.
    EXPECT_EQ(model->LoadVisitsCount(toilet + "_0", -1), 0);
    EXPECT_EQ(model->LoadVisitsCount(toilet + "_1", -1), 2);
    EXPECT_EQ(model->LoadVisitsCount(toilet + "_2", -1), -1) << "only the cabins named are written";
    // One entry with "numbers" stands for several places: both rooms get the same purchase and
    // level.
    for (int room : {2, 3}) {
        const std::string id = Utilities::MathUtil::GenerateEntityID(1, 1, EntityType::Room, room);
        EXPECT_TRUE(model->LoadPlaceIsPurchased(id)) << id;
        EXPECT_EQ(model->LoadPlaceLvl(id), 1) << id;
    }
    // Room 4 is not in the description, so it must not come out as bought.
    EXPECT_FALSE(model->LoadPlaceIsPurchased(Utilities::MathUtil::GenerateEntityID(1, 1, EntityType::Room, 4)));
    EXPECT_EQ(model->LoadVisitsCount(Utilities::MathUtil::GenerateEntityID(1, 1, EntityType::HorsePark, 1), -1), 16)
        << "a venue's stock is stored under its own id";
    EXPECT_EQ(model->Hotel(), 1);
    EXPECT_EQ(model->LoadCash(), 42);
    EXPECT_EQ(model->LoadStar(Game::Config::StarType::Build), 7);
    EXPECT_EQ(model->LoadLvl(0), 3);
    EXPECT_EQ(model->HotelList(), (std::vector<int>{2, 3})) << "hotel 1 joins when it is played";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Game::Intro::TweenCamera::PrefKey(1)), 1);
    // Without this check an empty list would pass the loop below without testing anything.
    ASSERT_FALSE(model->GuideModeList.empty()) << "the hotel's guide steps are done";
    for (const Game::Config::GuideMode& step : model->GuideModeList) EXPECT_EQ(step.hotel, 1) << step.id;
    Engine::PlayerPrefs::Close();
}

// Runs one faulty description after another through the writer and checks three things for each:
// it is refused, the first error names the fault, and no preferences file appears.
TEST_F(SaveWriterTest, ADescriptionWithAnyFaultIsRefusedWholeAndWritesNothing) {
    // Most of the texts are valid JSON with a single fault in their content. Some values are just
    // past a limit, such as level 0, hotel 0 and stock -1, and others have the wrong type, such as
    // 1 where "bought" needs true or false.
    const struct {
        const char* name;
        const char* text;
        const char* named; // a part of the error message
    } cases[] = {
        {"not JSON", "{places: }", "not valid JSON"},
        {"no account", R"({"hotel": 1})", "account"},
        {"unknown key", R"({"account": "a", "stars": 3})", "\"stars\""},
        {"unknown kind of place", R"({"account": "a", "places": [{"type": "Spa", "number": 1}]})", "Spa"},
        {"number and numbers", R"({"account": "a", "places": [{"type": "WC", "number": 1, "numbers": [2]}]})",
         "either"},
        {"visits not numbers", R"({"account": "a", "places": [{"type": "WC", "number": 1, "cabinVisits": ["x"]}]})",
         "cabinVisits"},
        {"negative stock", R"({"account": "a", "places": [{"type": "HorsePark", "number": 1, "stock": -1}]})",
         "stock"},
        {"level below 1", R"({"account": "a", "level": 0})", "level"},
        {"hotels not numbers", R"({"account": "a", "hotels": [2, "x"]})", "hotels"},
        {"hotel 0 unlocked", R"({"account": "a", "hotels": [0]})", "hotels"},
        {"bought not a flag", R"({"account": "a", "places": [{"type": "WC", "number": 1, "bought": 1}]})",
         "bought"},
    };
    // The cases share one data folder, so a preferences file written by one of them would also
    // fail the cases after it.
    for (const auto& c : cases) {
        Describe(c.text);
        const Tools::SaveWriter::Result result = Write();
        EXPECT_FALSE(result.ok) << c.name;
        // Stops here when there is no message, because front() on an empty vector is undefined.
        ASSERT_FALSE(result.errors.empty()) << c.name;
        EXPECT_NE(result.errors.front().find(c.named), std::string::npos) << c.name << ": " << result.errors.front();
        EXPECT_FALSE(std::filesystem::exists(data.path() / Engine::PlayerPrefs::FileName)) << c.name;
    }
}

} // namespace
