// Play test of the sign-in calendar in the real launch: hotel 1 past its guide opens it by
// itself once it is above level 3, and a sign-in taken there is kept across a restart.
#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "data/model/SignInStorage.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "progression/signin/SignInHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::SignInHudMediator;

// Drives one launched game over a temporary save folder. data is declared before launch because
// launch is built from its path, and members are destroyed in reverse, so the game is gone before
// its folder is.
class SignInPlayTest : public ::testing::Test {
protected:
    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    static bool SignInOpen() { return Huds().IsAdditionalHud<SignInHudMediator>(); }
    // Goes through the open additional windows and gives the first of this type, or null when none
    // is open. The pointer is borrowed from the HUD manager, so it must not be used after the
    // window closes.
    static const SignInHudMediator* SignIn() {
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (const auto* window = dynamic_cast<const SignInHudMediator*>(Huds().AdditionalAt(i)))
                return window;
        return nullptr;
    }

    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
};

TEST_F(SignInPlayTest, HotelOneAboveLevelThreeOpensItByItselfAndASignInIsKept) {
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    // RunUntil gives false when its frames run out, so this passes only if the window stays shut
    // for all 120.
    EXPECT_FALSE(launch.RunUntil([] { return SignInOpen(); }, 120)) << "level 1 of the first hotel";

    // 4 is the lowest level above 3. It is saved before the load so that the hotel starts with it.
    launch.Manager().Model->SaveLvl(4);
    ASSERT_TRUE(launch.LoadHotel(1));
    ASSERT_TRUE(launch.RunUntil([] { return SignInOpen(); }, 600)) << "the main HUD's refresh opens it";
    const SignInHudMediator* window = SignIn();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->Days().empty());
    // A missing button leaves this reference null, so the assertion below fails instead of the
    // test reading through a null pointer.
    Engine::Ref<Engine::GameObject> get =
        window->View()->_getButton
            ? Engine::Ref<Engine::GameObject>(&window->View()->_getButton->gameObject())
            : nullptr;
    ASSERT_TRUE(get && get->activeInHierarchy());
    window->View()->_getButton->onClick.Invoke();
    ASSERT_TRUE(launch.RunUntil([] { return !SignInOpen(); }, 600)) << "closed once the reward has flown in";

    ASSERT_TRUE(launch.LoadHotel(1));
    EXPECT_EQ(launch.Manager().Model->SignInStorage().signInDayNum, 1);
    EXPECT_FALSE(launch.RunUntil([] { return SignInOpen(); }, 300)) << "signed in today";
}

} // namespace
} // namespace Game::Testing
