// The built-in pictures the services hub names: every icon path and every share picture.
#include <gtest/gtest.h>

#include "data/tables/progression/l_PersonPifuConfig.h"
#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "platform/config/ShareContentConfig.h"
#include "services/LoadResourceController.h"

namespace {

using Game::LoadResourceController;
using Game::Config::AwardType;

// Paths are gathered first and loaded afterwards, so one loop covers every award type. The
// expectation does not stop the test, and the trace puts the failing path in the message.
TEST(HubContent, EveryIconTheHubNamesIsABuiltInPicture) {
    const auto skins = Engine::Files::ReadText("content/tables/l_PersonPifuConfig.csv");
    ASSERT_TRUE(skins);
    Game::Config::l_PersonPifuConfig::LoadFromCSV(*skins);
    std::vector<std::string> paths;
    // Only cash is asked for in all three hotels. The other types are asked for in hotel 1.
    for (int hotel = 1; hotel <= 3; ++hotel)
        paths.push_back(LoadResourceController::GetMoneyIconPath(AwardType::Cash, 0, hotel));
    for (AwardType type :
         {AwardType::Pearl, AwardType::FamePlate, AwardType::Adv, AwardType::NoAdv, AwardType::None})
        paths.push_back(LoadResourceController::GetMoneyIconPath(type, 0, 1));
    for (const auto& skin : Game::Config::l_PersonPifuConfig::List())
        paths.push_back(LoadResourceController::GetMoneyIconPath(AwardType::Skin, skin.Id, 1));
    for (int ride = 1; ride <= 7; ++ride)
        paths.push_back(LoadResourceController::GetMoneyIconPath(AwardType::Carrier, ride, 1));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(LoadResourceController::LoadRes<Game::Sprite>(path));
    }
    // The counter-check: a loader that answered for a missing picture too would make the loop
    // above pass on anything.
    EXPECT_FALSE(LoadResourceController::LoadRes<Game::Sprite>("UITexture/ride/ride_99"));
    // The table is shared by the whole process, so rows left here would reach later tests.
    Game::Config::l_PersonPifuConfig::Clear();
}

TEST(HubContent, ShareTextsComeInMatchingTriplesWithTheirPictures) {
    ASSERT_EQ(ShareContentConfig::Titles().size(), ShareContentConfig::Contents().size());
    ASSERT_EQ(ShareContentConfig::Titles().size(), ShareContentConfig::Images().size());
    for (const std::string& image : ShareContentConfig::Images()) {
        SCOPED_TRACE(image);
        const auto png = LoadResourceController::LoadRes<Engine::Bytes>("Share/" + image);
        ASSERT_TRUE(png);
        // The length is checked before the bytes are indexed. A PNG signature is 8 bytes long,
        // with the letters P, N, G at positions 1 to 3 after a non-text byte.
        ASSERT_GE(png->size(), 8u);
        EXPECT_EQ((*png)[1], 'P');
        EXPECT_EQ((*png)[2], 'N');
        EXPECT_EQ((*png)[3], 'G');
    }
}

} // namespace
