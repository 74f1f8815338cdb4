/*
 * Sends events through TapDBUtil and reads them back from analytics.jsonl, which holds one JSON
 * object per line. Each test gets its own temporary folder as the persistent data path, and Sent()
 * parses the file there again on every call, so the tests see what was really written. The service
 * is reset before and after each test because it is shared by the whole process.
 */
#include "platform/analytics/TapDBUtil.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

class TapDBUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps the folders of separate tests and runs apart, so one does not
        // read another's events.
        folder = std::filesystem::temp_directory_path() / ("tapdb-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder);
        TapDBUtil::ResetService();
    }
    void TearDown() override {
        TapDBUtil::ResetService();
        Engine::Application::SetPersistentDataPath({});
        // Removed last, once the service is reset and the data path no longer points here.
        std::filesystem::remove_all(folder);
    }

    // The events sent so far, as (name, properties).
    std::vector<std::pair<std::string, nlohmann::json>> Sent() const {
        std::vector<std::pair<std::string, nlohmann::json>> events;
        // Before the first event there may be no file. The stream then fails to open, the loop
        // ends at once and the list is empty.
        std::ifstream in(folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            // Lines without an "event" key are skipped, so the counts in the tests cover events
            // alone.
            if (json.contains("event")) events.emplace_back(json["event"], json["properties"]);
        }
        return events;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : Sent())
            names.push_back(event.first);
        return names;
    }

    std::filesystem::path folder;
};

TEST_F(TapDBUtilTest, BoughtPlacesReportOnlyTheFirstHotelsListedUnlocks) {
    // A null second value means that no event may be sent. The prestige part is dropped from the
    // name, so Hotel1_Prestige2_Room_3 reports #Hotel1_unlk_room_3, and Cleaner is shortened to
    // clean. Another hotel, an unlisted kind such as Reception, room 21, and a missing or
    // non-numeric number send nothing.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Hotel1_Prestige1_Area_2", "#Hotel1_unlk_area_2"},
        {"Hotel1_Prestige2_Room_3", "#Hotel1_unlk_room_3"},
        {"Hotel1_Prestige1_Cleaner_0", "#Hotel1_unlk_clean_0"},
        {"Hotel1_Prestige1_Loader_2", "#Hotel1_unlk_loader_2"},
        {"Hotel1_Prestige3_Traern_6", "#Hotel1_unlk_traern_6"},
        {"Hotel2_Prestige1_Area_2", nullptr},
        {"Hotel1_Prestige1_Reception_1", nullptr},
        {"Hotel1_Prestige1_Room_21", nullptr},
        {"Hotel1_Prestige1_Room", nullptr},
        {"Hotel1_Prestige1_Room_x", nullptr},
    };
    for (const auto& [entityId, expected] : cases) {
        // The file grows through the whole loop, so each case is judged by the difference its own
        // call makes.
        const std::size_t before = Sent().size();
        TapDBUtil::UnlockPlace(entityId);
        const auto sent = Sent();
        if (!expected) {
            EXPECT_EQ(sent.size(), before) << entityId;
            continue;
        }
        // An ASSERT, because back() on an empty list below would be undefined.
        ASSERT_EQ(sent.size(), before + 1) << entityId;
        EXPECT_EQ(sent.back().first, expected);
        EXPECT_EQ(sent.back().second, nlohmann::json({{"unlock", true}}));
    }
}

// Nine calls lead to six events. Guide step 17, the advert click, the survey and the upper-case
// ADS_SHOW send nothing. The first AdsComplete sends two events, #ads_complete and one named after
// the placement, while the second, with "tapdb", sends just #ads_complete.
TEST_F(TapDBUtilTest, GuideStepsAdvertsAndSharesPassTheAllowList) {
    TapDBUtil::NewbieGuide(5);
    TapDBUtil::NewbieGuide(17);
    TapDBUtil::AdsShow("Incentives", "ads_TapDB_incent_ride");
    TapDBUtil::AdsComplete("Incentives", "ads_TapDB_incent_ride");
    TapDBUtil::AdsComplete("Incentives", "tapdb");
    TapDBUtil::AdsClick("ads_TapDB_incent_ride");
    TapDBUtil::ShareClick();
    TapDBUtil::UnlockSurvey(1, {true, false, true, false});
    TapDBUtil::TrackEvent("ADS_SHOW", {});
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"#newbie_guide5", "#ads_show", "#ads_complete",
                                        "#ads_TapDB_incent_ride", "#ads_complete", "#share_Number"}));
    const auto sent = Sent();
    // Index 3 is the event named after the placement; it carries the advert type that was passed
    // to AdsComplete.
    EXPECT_EQ(sent[3].second, nlohmann::json({{"ads_type", "Incentives"}}));
    EXPECT_EQ(sent[5].second, nlohmann::json({{"Number", 1}}));
}

TEST_F(TapDBUtilTest, SettingTheUserNeverLogsTheDeviceIdAndIsNoError) {
    Engine::LogCapture log;
    TapDBUtil::SetUser("device-1234");
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("device-1234"), std::string::npos);
    // Shows that SetUser did log something, so the search for the id above had a message to look
    // through.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "TapDBUtil"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "every launch sets the user";
    // The user is stored with the events, so one is sent to make the id show up in the file.
    TapDBUtil::ShareClick();
    std::ifstream in(folder / "analytics.jsonl");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(nlohmann::json::parse(line)["user"], "device-1234");
}

TEST_F(TapDBUtilTest, EventsGoToTheRunsDataFolderAndNowhereWithoutOne) {
    TapDBUtil::ShareClick();
    const auto other = folder / "other";
    std::filesystem::create_directories(other);
    // The path changes without a service reset, so the next event has to pick up the new folder by
    // itself. Names() keeps reading the first folder and must still find the single share event
    // there.
    Engine::Application::SetPersistentDataPath(other);
    TapDBUtil::NewbieGuide(5);
    EXPECT_EQ(Names(), std::vector<std::string>{"#share_Number"});
    std::ifstream moved(other / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(moved, line));
    EXPECT_EQ(nlohmann::json::parse(line)["event"], "#newbie_guide5");

    // No data folder: nothing is written, least of all into the working folder.
    const auto stray = std::filesystem::current_path() / "analytics.jsonl";
    // A file of that name may already lie in the working folder, so sizes are compared instead of
    // demanding that it is absent. A missing file counts as 0.
    const auto strayBefore = std::filesystem::exists(stray) ? std::filesystem::file_size(stray) : 0;
    Engine::Application::SetPersistentDataPath({});
    TapDBUtil::NewbieGuide(2);
    EXPECT_TRUE(TapDBUtil::Service().File().empty());
    EXPECT_EQ(std::filesystem::exists(stray) ? std::filesystem::file_size(stray) : 0, strayBefore);
}

} // namespace
