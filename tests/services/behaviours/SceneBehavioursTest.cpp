// The small scene behaviours, each in a bare world: the cases where their rules bite.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "data/config/ConstConfig.h"
#include "engine/anim/Light.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"
#include "services/behaviours/ButtonAnimation.h"
#include "services/behaviours/CamerRenderTexture.h"
#include "services/behaviours/EnableRefCash.h"
#include "services/behaviours/FireLightControl.h"
#include "services/behaviours/ItemAlpha.h"
#include "services/behaviours/MoveUpDown.h"
#include "services/behaviours/waterMove.h"
#include "services/modules/EnableRefMesh.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Vector3;
using Game::LoadResourceController;

// The hub is reset on both sides of a test, because the behaviours read static state such as
// OpeningHotel from it.
class SceneBehavioursTest : public TestSupport::EngineTest {
protected:
    SceneBehavioursTest() { LoadResourceController::ResetForTests(); }
    ~SceneBehavioursTest() override { LoadResourceController::ResetForTests(); }
};

TEST_F(SceneBehavioursTest, ARenderTextureOfThePhoneLayoutsFullSizeTakesTheScreensSize) {
    struct Case {
        int x, y, wantX, wantY;
    };
    // 1080 by 1920 is swapped for the screen's own size; 1080 by 1080 shares the width but not the
    // height and must stay as it is.
    for (const Case c : {Case{1080, 1920, Engine::Screen::width, Engine::Screen::height}, Case{1080, 1080, 1080, 1080}}) {
        auto object = Engine::GameObject::Create("Preview");
        // Kept inactive until both sizes are set, since the texture is made when the object is
        // switched on.
        object->SetActive(false);
        auto camera = object->AddComponent<Engine::Camera>();
        auto texture = object->AddComponent<Game::Behaviours::CamerRenderTexture>();
        texture->xX = c.x;
        texture->yY = c.y;
        object->SetActive(true);
        ASSERT_TRUE(camera->targetTexture);
        EXPECT_EQ(camera->targetTexture->width, c.wantX);
        EXPECT_EQ(camera->targetTexture->height, c.wantY);
    }
}

TEST_F(SceneBehavioursTest, ACashPieceShowsTheOpeningHotelsModelOnlyWhenItHasOne) {
    // Makes a piece with three models for a hotel. The hotel number and the models are set while
    // the piece is inactive, because switching it on is what picks the model.
    const auto make = [](int hotel) {
        LoadResourceController::OpeningHotel = hotel;
        auto piece = Engine::GameObject::Create("Cash");
        piece->SetActive(false);
        auto mesh = piece->AddComponent<Game::Level::Interface::EnableRefMesh>();
        mesh->type = 1;
        for (int i = 0; i < 3; ++i) {
            auto model = Engine::GameObject::Create("Model");
            model->transform().SetParent(&piece->transform(), false);
            mesh->_Items.push_back(model);
        }
        piece->SetActive(true);
        return mesh;
    };
    auto second = make(2);
    EXPECT_FALSE(second->_Items[0]->activeSelf());
    // Hotels count from 1 and the list from 0, so hotel 2 shows the model at index 1.
    EXPECT_TRUE(second->_Items[1]->activeSelf());
    EXPECT_FALSE(second->_Items[2]->activeSelf());
    EXPECT_TRUE(second->IsTurning());
    // 70 frames are about 1.17 s.
    RunFrames(70); // a little over its second
    EXPECT_FALSE(second->IsTurning());

    // Hotel 4 would need index 3 in a list of three, so the piece leaves its models alone and does
    // not turn.
    auto fourth = make(4);
    for (const auto& model : fourth->_Items)
        EXPECT_TRUE(model->activeSelf()) << "fewer models than hotels: nothing changes";
    EXPECT_FALSE(fourth->IsTurning());
    EXPECT_EQ(Game::Behaviours::EnableRefCash::PathFor("UITexture/Money/Cash{0}", 3), "UITexture/Money/Cash3");
}

TEST_F(SceneBehavioursTest, SceneryFadesNearTheFollowedPointAndIgnoresTheZeroPoint) {
    auto wall = Engine::GameObject::Create("Wall");
    // The wall stands at x = 10, so the points sent below are 5, 10 and 15 units away from it.
    wall->transform().SetPosition({10, 0, 0});
    auto renderer = wall->AddComponent<Engine::MeshRenderer>();
    wall->AddComponent<Game::Behaviours::ItemAlpha>();
    auto& bus = Events::EventManager::Instance();
    bus.dispacthEvent(Game::Config::ConstConfig::Event_ItemAlpha, Vector3{5, 0, 0});
    EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Alpha"), 0.7f);
    // Sent while the wall is faded: the origin is 10 units away, so if it counted as a real place,
    // the wall would turn solid again.
    bus.dispacthEvent(Game::Config::ConstConfig::Event_ItemAlpha, Vector3{0, 0, 0});
    EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Alpha"), 0.7f) << "the zero point changes nothing";
    bus.dispacthEvent(Game::Config::ConstConfig::Event_ItemAlpha, Vector3{-5, 0, 0});
    EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Alpha"), 1.0f);
    // Switching the wall off must take its listener off the bus, or events would go on reaching
    // scenery that is off or gone.
    wall->SetActive(false);
    EXPECT_EQ(bus.Count(Game::Config::ConstConfig::Event_ItemAlpha), 0);
}

TEST_F(SceneBehavioursTest, AButtonThatCannotBePressedNeitherShrinksNorSpringsBack) {
    auto object = Engine::GameObject::Create("Ok");
    auto button = object->AddComponent<Engine::Button>();
    auto press = object->AddComponent<Game::Behaviours::ButtonAnimation>();
    button->interactable = false;
    // While the button is not interactable the press must leave the scale untouched, so it is
    // compared exactly and not within a tolerance.
    press->OnPointerDown({});
    RunFrames(10);
    EXPECT_EQ(object->transform().localScale(), Vector3::one());
    button->interactable = true;
    press->OnPointerDown({});
    // Ten frames are enough to shrink to 0.9; the way back after the release is given twenty.
    RunFrames(10);
    EXPECT_NEAR(object->transform().localScale().x, 0.9f, 1e-5f);
    press->OnPointerUp({});
    RunFrames(20);
    EXPECT_NEAR(object->transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(SceneBehavioursTest, FireFlickersWithinItsBoundsAndThingsBobAndFlow) {
    auto fire = Engine::GameObject::Create("Fire");
    auto light = fire->AddComponent<Engine::Light>();
    fire->AddComponent<Game::Behaviours::FireLightControl>();
    auto buoy = Engine::GameObject::Create("Buoy");
    auto bob = buoy->AddComponent<Game::Behaviours::MoveUpDown>();
    bob->speed = 1.0f;
    bob->distance = 0.5f;
    std::vector<float> intensities;
    float highest = 0.0f;
    // Two seconds, sampled after each frame, so that a single flicker out of bounds is caught and
    // the buoy has time to reach its top and turn.
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        intensities.push_back(light->intensity);
        highest = std::max(highest, buoy->transform().localPosition().y);
    }
    for (float intensity : intensities) {
        EXPECT_GE(intensity, 1.5f);
        EXPECT_LE(intensity, 2.5f);
    }
    EXPECT_NE(intensities.front(), intensities.back()) << "it flickers";
    // The buoy starts at height 0, so its highest point is the distance it was given.
    EXPECT_NEAR(highest, 0.5f, 1e-4f) << "up to its distance";
    EXPECT_LT(buoy->transform().localPosition().y, 0.5f) << "and back down";

    auto water = Engine::GameObject::Create("Water");
    auto first = Engine::GameObject::Create("Layer1");
    auto second = Engine::GameObject::Create("Layer2");
    auto flow = water->AddComponent<Game::Behaviours::waterMove>();
    flow->waterbg1 = &first->transform();
    flow->waterbg2 = &second->transform();
    // 4230 * 60 a second is 4230 in one frame at 60 frames a second. After two frames a layer that
    // did not jump ahead would be near -8460, far past the limit checked below.
    flow->Speed = 4230.0f * 60.0f; // a whole layer a frame
    RunFrames(2);
    EXPECT_GE(first->transform().localPosition().x, -4230.0f) << "a layer past the edge jumps ahead";
}

} // namespace
