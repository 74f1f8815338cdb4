// Play test: the services hub's pet in the running game sits by the player, and follows it.
#include <gtest/gtest.h>

#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "characters/pet/PetIdleState.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

TEST(PetPlayTest, TheHubsPetSitsBesideThePlayerAndFollowsIt) {
    TestSupport::TempDataFolder data;
    TestSupport::GameLaunch launch(data.path(), {});
    ASSERT_TRUE(launch.loaded);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.Playing(); }));
    LoadResourceController& hub = LoadResourceController::GetInstance();
    GameManager* manager = hub.mGameManager;
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Player, nullptr);
    hub.UsePet();
    ASSERT_NE(manager->Pet, nullptr);
    Level::PetController& pet = *manager->Pet;
    ASSERT_TRUE(pet.View) << "made from the game view's pet template";
    EXPECT_NE(dynamic_cast<Level::Pet::PetIdleState*>(pet.CurrentState()), nullptr);
    const Engine::Vector3 player = manager->Player->GetPlayerView()->Position();
    EXPECT_NEAR(pet.View->Position().x, player.x + 1.2f, 0.05f);

    // The player walks off: the pet follows to within its follow distance.
    manager->Player->GetPlayerView()->SetPosition({player.x - 4.0f, player.y, player.z - 2.0f});
    ASSERT_TRUE(launch.RunUntil(
        [&] {
            return Engine::Vector3::Distance(pet.View->Position(), manager->Player->GetPlayerView()->Position()) < 2.0f;
        },
        600));
}

} // namespace
} // namespace Game::Testing
