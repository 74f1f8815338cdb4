// The offer showcase in the launched hotel 1: the advert boost window offering a ride shows that
// ride with its rider on its picture, and the showcase goes off with the window.
#include <gtest/gtest.h>

#include "data/config/AdsType.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/HudManager.h"
#include "progression/showcase/Ride3DController.h"
#include "services/LoadResourceController.h"
#include "services/hud/AdsCashPropMediator.h"
#include "services/hud/AdsCashPropView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::AdsCashPropMediator;
using UI::Hud::Ride3DController;

TEST(ShowcasePlayTest, TheAdvertBoostWindowShowsTheOfferedRideWithItsRiderOnTheOfferPicture) {
    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    // The lookup runs before the window opens, so the showcase belongs to the launched hotel and
    // is not made by the window.
    Engine::Ref<Ride3DController> showcase = Engine::SceneObject::FindObjectOfType<Ride3DController>(true);
    ASSERT_TRUE(showcase);

    // OpenWindow is given only the kind of offer, so the ride itself travels in this static and
    // has to be set before the window opens.
    LoadResourceController::RideId_checke = static_cast<int>(Config::RideType::Wolf);
    AdsCashPropMediator* window =
        LoadResourceController::GetInstance().OpenWindow<AdsCashPropMediator>(Config::AdsType::Ride);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->View()->_rolerayImg->texture, "RideTexture");
    EXPECT_TRUE(showcase->_build->activeInHierarchy());
    EXPECT_TRUE(showcase->_ride->activeSelf());
    // Counting the active rides catches a wolf shown beside another ride as well as an empty
    // showcase, which the type check alone would pass because its loop would never reach it.
    int shown = 0;
    for (const auto& ride : showcase->_showRideArray) {
        if (!ride->gameObject().activeSelf()) continue;
        ++shown;
        EXPECT_EQ(ride->rideType, Config::RideType::Wolf);
    }
    EXPECT_EQ(shown, 1);
    // Ride 4 maps to layer 7, which other rides use too, so this weight proves the seated pose but
    // not which ride is shown. The loop above proves that.
    EXPECT_FLOAT_EQ(showcase->_roleAni->GetLayerWeight(Ride3DController::RiderLayer(4)), 1.0f);

    LoadResourceController::GetInstance().mHudManager->HideAdditional<AdsCashPropMediator>();
    EXPECT_FALSE(showcase->_build->activeSelf());
}

} // namespace
} // namespace Game::Testing
