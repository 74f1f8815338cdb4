// Every shipped save (tests/fixtures/saves) as the game plays it: the hotel's level is the one
// its stars have reached, so the level bar and the places the level unlocks agree with the stars.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "flow/GameManager.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"
#include "tools/savegen/SaveWriter.h"

namespace {

std::vector<std::string> ShippedSaves() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/saves"))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    return names;
}

TEST(ShippedSaves, EachHotelsLevelIsTheOneItsStarsReached) {
    const std::vector<std::string> saves = ShippedSaves();
    ASSERT_FALSE(saves.empty());
    for (const std::string& name : saves) {
        SCOPED_TRACE(name);
        TestSupport::TempDataFolder data;
        const Tools::SaveWriter::Result written =
            Tools::SaveWriter::Run(std::filesystem::path("tests/fixtures/saves") / name, data.path());
        ASSERT_TRUE(written.ok) << (written.errors.empty() ? "" : written.errors.front());
        TestSupport::HotelLaunch launch(data.path());
        ASSERT_TRUE(launch.RunUntil([&] {
            return launch.PlayingHotel(1) || launch.PlayingHotel(2) || launch.PlayingHotel(3);
        })) << "the save is played";
        Game::GameManager& manager = launch.Manager();
        const int level = manager.Model->LoadLvl(0);
        const int stars = manager.Model->LoadStar(Game::Config::StarType::None);
        // Level n is reached with the stars of levels 1 to n - 1 and left with those of level n.
        if (level > 1) {
            EXPECT_GE(stars, manager.MaxProgress(level - 1)) << "level " << level;
        }
        if (!manager.IsMaxLevels()) {
            EXPECT_LT(stars, manager.MaxProgress(level)) << "level " << level;
        }
        // Stars stop counting at the top level's maximum.
        EXPECT_LE(stars, manager.MaxProgress(manager.MaxLevels() - 1));
    }
}

} // namespace
