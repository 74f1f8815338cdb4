/*
 * Checks the box that offers a prize: the effect it plays, the prize object it puts on its stand
 * and the turning of that stand. The fixture fills a game view with prize templates and registers
 * it in the resource hub, where the box finds them. A test then sets the kind of offer and calls
 * Show, which activates the box, starts the effect and places the prize. The hub outlives the
 * fixture, so its pointer is cleared in the destructor.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "flow/GameView.h"
#include "places/common/ItemAdsBoxView.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Config::AdsType;

// The template has two children, and the second, at index 1, starts switched off; the pet test
// relies on that order. The name is pasted into the JSON unescaped, so it must not contain quotes
// or backslashes.
Engine::Template Prize(const std::string& name) {
    return Engine::Template::FromJson(
        nlohmann::ordered_json::parse(R"({"name": ")" + name +
                                      R"(", "children": [{"name": "Plain"}, {"name": "Collar", "active": false}]})"),
        name);
}

class ItemAdsBoxViewTest : public TestSupport::EngineTest {
protected:
    ItemAdsBoxViewTest() {
        rig = Engine::GameObject::Create("rig");
        gameView = rig->AddComponent<UI::GameView>();
        gameView->Box = {Prize("MoneyBox1")};
        gameView->Ride = {Prize("Ride1"), Prize("Ride2")};
        gameView->Pets = {Prize("Pet")};
        gameView->RunBrother = Prize("Courier");
        LoadResourceController::GetInstance().mGameView = gameView.Get();
        LoadResourceController::OpeningHotel = 1;
        box = Engine::GameObject::Create("box");
        stand = Engine::GameObject::Create("stand");
        stand->transform().SetParent(&box->transform());
        view = box->AddComponent<Level::ItemAdsBoxView>();
        view->_adsParent = stand;
        // Four effects, because EffectIndex returns 0 to 3 and Show uses that number as an index
        // into this list.
        for (int i = 0; i < 4; ++i)
            view->rideVfx.push_back(Engine::GameObject::Create("vfx")->AddComponent<Engine::ParticleSystem>());
        // The box starts inactive, so that an active box after Show proves that Show switched it
        // on.
        box->SetActive(false);
    }
    ~ItemAdsBoxViewTest() override {
        LoadResourceController::GetInstance().mGameView = nullptr;
        LoadResourceController::OpeningHotel = 0;
    }
    // Gives one flag per effect in list order, so a comparison also catches a second effect
    // playing by mistake.
    std::vector<bool> Playing() const {
        std::vector<bool> playing;
        for (const auto& effect : view->rideVfx)
            playing.push_back(effect->isPlaying());
        return playing;
    }

    Engine::Ref<Engine::GameObject> rig, box, stand;
    Engine::Ref<UI::GameView> gameView;
    Engine::Ref<Level::ItemAdsBoxView> view;
};

TEST_F(ItemAdsBoxViewTest, EachKindPlaysItsOwnEffect) {
    const std::pair<AdsType, int> cases[] = {{AdsType::Money, 0},        {AdsType::Ride, 1},      {AdsType::Pet, 2},
                                             {AdsType::ChickenBlood, 3}, {AdsType::RunBrother, 3}};
    for (const auto& [type, index] : cases)
        EXPECT_EQ(Level::ItemAdsBoxView::EffectIndex(type), index);
    // The kind has to be set before Show. The last two kinds share index 3, so only the fourth
    // effect plays.
    view->adsType = AdsType::RunBrother;
    view->Show();
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(box->activeSelf());
    view->Hide();
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(ItemAdsBoxViewTest, AMoneyBoxKeepsItsPrizeAndARideBoxMakesANewOne) {
    // The kind is left at its default here, which the test takes to be money.
    view->Show();
    const auto money = view->Prize();
    ASSERT_TRUE(money);
    EXPECT_EQ(money->transform().parent().Get(), &stand->transform());
    EXPECT_FLOAT_EQ(money->transform().localPosition().y, 0.5f);
    view->HideRef();
    view->Show();
    // Compares the objects themselves: hiding and showing again must bring back the same prize,
    // not an equal copy.
    EXPECT_EQ(view->Prize(), money);

    view->adsType = AdsType::Ride;
    view->Show();
    const auto firstRide = view->Prize();
    EXPECT_NE(view->GetRideType(), Config::RideType::None);
    // A second Show in a row, without hiding, replaces the ride.
    view->Show();
    RunFrames(1); // the old ride goes at the end of the frame
    // A reference to a destroyed object tests false, which is how the old ride is seen to be gone.
    EXPECT_FALSE(firstRide);
    EXPECT_TRUE(view->Prize());
}

TEST_F(ItemAdsBoxViewTest, ThePetPrizeWearsItsCollarOnTheCopyOnly) {
    view->adsType = AdsType::Pet;
    view->Show();
    const auto pet = view->Prize();
    ASSERT_TRUE(pet);
    // Child 1 is the collar, which the template has switched off; Show switches it on.
    EXPECT_TRUE(pet->transform().GetChild(1).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(pet->transform().localScale().x, 0.4f);
    // The template itself is unchanged: a fresh copy still has the collar off.
    const auto fresh = Engine::Instantiate(gameView->Pets.front());
    EXPECT_FALSE(fresh->transform().GetChild(1).gameObject().activeSelf());
}

TEST_F(ItemAdsBoxViewTest, TheStandTurnsWhileThePrizeIsShown) {
    view->Show();
    const float before = stand->transform().eulerAngles().y;
    RunFrames(60);
    // Sixty frames turn the stand by about 10 degrees. Only the difference is compared, so the
    // starting angle does not matter.
    EXPECT_NEAR(stand->transform().eulerAngles().y - before, 10.0f, 0.5f);
}

} // namespace
} // namespace Game::Testing
