/*
 * Fires level notices through the game manager and checks the views that the notification module
 * raises from its pool. The fixture builds what the module needs, a camera, a pool and a module
 * view on the game view, and then adds the module, which answers the manager's event from then on.
 * The tests read the active children of the pool's content to see which notices are up. They
 * follow a notice from its placement and scale-in through its rise to its return, and also cover
 * disposal and a level without a camera.
 */
#include <gtest/gtest.h>

#include "characters/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ComponentPoolFactory.h"
#include "flow/LevelModules.h"
#include "services/modules/InterfaceComponents.h"
#include "services/modules/UINotificationModule.h"
#include "services/modules/UINotificationView.h"
#include "tests/services/HubFixture.h"

namespace Game::Testing {
namespace {

using Level::Interface::UINotificationModule;
using Level::Interface::UINotificationModuleView;
using Level::Interface::UINotificationView;

// A level with the notices module on the game view: the shipped notice template in a pool
// that covers the screen, and the rig's camera looking down at the hotel.
class UINotificationModuleTest : public HubFixture {
protected:
    UINotificationModuleTest() {
        Level::Interface::RegisterInterfaceComponents();
        StartLevel();
        context.Install(*manager);
        context.ApplyInstall();

        Engine::Ref<Engine::GameObject> rig = Engine::GameObject::Create("CameraRig");
        camera = rig->AddComponent<Engine::Camera>();
        // From 10 up and 10 back, a pitch of 45 degrees points the camera straight at the origin,
        // so places near it are in view.
        rig->transform().SetPosition({0.0f, 10.0f, -10.0f});
        rig->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        gameView->CameraController = rig->AddComponent<CameraController>();
        gameView->CameraController->Camera = camera;

        Engine::Ref<Engine::GameObject> layer = Engine::GameObject::Create("Notifications");
        // Kept inactive while it is built, so the pool has its templates and content before it is
        // first active.
        layer->SetActive(false);
        Engine::Ref<Engine::RectTransform> layerRect = layer->AddComponent<Engine::RectTransform>();
        layerRect->anchorMin = {0.0f, 0.0f};
        layerRect->anchorMax = {1.0f, 1.0f};
        layerRect->sizeDelta = {0.0f, 0.0f};
        pool = layer->AddComponent<UI::Pool::ComponentPoolFactory>();
        pool->templates = {Engine::Template("Interface/UINotification")};
        pool->_content = &layer->transform();
        layer->SetActive(true);

        // The view gets its pool before AddModule is called, so the module finds it filled in.
        moduleView = gameView->gameObject().AddComponent<UINotificationModuleView>();
        moduleView->UINotification = pool;
        module = &modules.AddModule<UINotificationModule, UINotificationModuleView>(*gameView, injector);
    }
    // Also runs after the test that disposes the modules itself, so a second disposal has to be
    // harmless.
    ~UINotificationModuleTest() override { modules.DisposeLevelModules(); }

    // Lists the active children only, since notices that went back to the pool are inactive. The
    // order is that of the children, and the test with two notices relies on it matching the order
    // of firing.
    std::vector<Engine::Ref<UINotificationView>> Rising() const {
        std::vector<Engine::Ref<UINotificationView>> rising;
        for (int i = 0; i < pool->_content->childCount(); ++i) {
            Engine::GameObject& child = pool->_content->GetChild(i).gameObject();
            if (child.activeSelf()) rising.push_back(child.GetComponent<UINotificationView>());
        }
        return rising;
    }

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<UI::Pool::ComponentPoolFactory> pool;
    Engine::Ref<UINotificationModuleView> moduleView;
    Level::LevelModules modules;
    UINotificationModule* module = nullptr;
};

TEST_F(UINotificationModuleTest, ALockedPlaceRaisesTheLevelNoticeOverItself) {
    const Engine::Vector3 place{2.0f, 0.0f, 3.0f};
    manager->FireNotificationNeedLvl(place, 12);

    const auto rising = Rising();
    ASSERT_EQ(rising.size(), 1u);
    const UINotificationView& notice = *rising[0];
    EXPECT_TRUE(notice.Bg->activeSelf());
    EXPECT_FALSE(notice.NoStarBg->activeSelf());
    EXPECT_EQ(notice._text->text, "到达等级12解锁!");
    EXPECT_EQ(notice._lvlText->text, "12");
    EXPECT_FLOAT_EQ(notice.transform().localScale().x, 0.5f);

    // The notice stands 1.5 units above the place. A viewport point runs from 0 to 1 across the
    // screen, so it is scaled by the size of the pool's rect: 0.5 would land in the middle.
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(place + Engine::Vector3{0.0f, 1.5f, 0.0f});
    const Engine::Vector2 screen = pool->_content->GetComponent<Engine::RectTransform>()->rect().size();
    EXPECT_NEAR(notice._rectTransform->anchoredPosition.x, viewport.x * screen.x, 0.01f);
    EXPECT_NEAR(notice._rectTransform->anchoredPosition.y, viewport.y * screen.y, 0.01f);

    // 20 frames are about 0.33 s, past the quarter second, so the scale has gone from 0.5 to 1.
    RunFrames(20); // the scale-in takes a quarter of a second
    EXPECT_FLOAT_EQ(notice.transform().localScale().x, 1.0f);
}

TEST_F(UINotificationModuleTest, NoticesOfOneFrameRiseApartAndGoBackToThePoolAfterTheirRise) {
    // Both are fired with no frame in between, so the second must get a view of its own and not
    // take over the first.
    manager->FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 5);
    manager->FireNotificationNeedLvl({4.0f, 0.0f, 0.0f}, 7);
    auto rising = Rising();
    ASSERT_EQ(rising.size(), 2u);
    EXPECT_NE(rising[0], rising[1]);
    EXPECT_EQ(rising[0]->_text->text, "到达等级5解锁!");
    EXPECT_EQ(rising[1]->_text->text, "到达等级7解锁!");

    std::vector<float> rises;
    std::vector<float> starts;
    for (const auto& notice : rising) {
        starts.push_back(notice->_rectTransform->anchoredPosition.y);
        // The rise is measured at removal, when the notice has reached its highest point. The
        // callback finds the matching start by comparing with rising[0], so rising must stay
        // unchanged until both are done.
        notice->ON_REMOVE += {&rises, [&rises, &starts, &rising](UINotificationView* done) {
                                  const auto index = done == rising[0].Get() ? 0 : 1;
                                  rises.push_back(done->_rectTransform->anchoredPosition.y - starts[index]);
                              }};
    }

    // Both notices are still up at 2.42 s and gone ten frames later, at about 2.58 s, which sets
    // the length of a rise between the two.
    RunFrames(145); // 2.42 s
    EXPECT_EQ(module->ShownCount(), 2);
    EXPECT_EQ(Rising().size(), 2u);
    RunFrames(10);
    EXPECT_EQ(module->ShownCount(), 0);
    EXPECT_TRUE(Rising().empty());
    EXPECT_EQ(pool->CountInstances(), 0);
    ASSERT_EQ(rises.size(), 2u);
    for (float rise : rises) {
        EXPECT_GE(rise, 100.0f);
        EXPECT_LE(rise, 150.0f);
    }

    manager->FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 3);
    EXPECT_EQ(Rising().size(), 1u); // a pooled notice serves again
    EXPECT_TRUE(Rising()[0]->Bg->activeSelf());
}

TEST_F(UINotificationModuleTest, LevelZeroShowsThePlainLayoutWithTheCallersMessage) {
    manager->FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 2);
    // The vector is a temporary, but the notice belongs to the pool's content, so the reference
    // stays good. With no notice, at throws and the test fails.
    UINotificationView& notice = *Rising().at(0);
    // The manager's call carries a place and a level but no message, so the plain layout is
    // reached by initializing a raised notice again with level 0.
    notice.Initialize({0.5f, 0.5f, 10.0f}, "先升级前台", 0);
    EXPECT_FALSE(notice.Bg->activeSelf());
    EXPECT_TRUE(notice.NoStarBg->activeSelf());
    EXPECT_EQ(notice._noStarText->text, "先升级前台");
}

TEST_F(UINotificationModuleTest, DisposeStopsListeningAndPutsRisingNoticesAway) {
    manager->FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 4);
    ASSERT_EQ(Rising().size(), 1u);
    modules.DisposeLevelModules();
    EXPECT_TRUE(Rising().empty());
    // Checks the subscription itself, so the second firing below has no listener to reach.
    EXPECT_EQ(manager->ON_NOTIFICATION_NEED_LVL.Count(), 0u);
    manager->FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 4);
    EXPECT_TRUE(Rising().empty());
    // About 3.3 s, longer than a full rise of roughly 2.5 s, so a rise still running would have
    // ended within it.
    RunFrames(200); // the put-away notice's rise never completes into a released pool
}

TEST_F(UINotificationModuleTest, WithoutACameraNoNoticeIsPlaced) {
    // The controller's reference is cleared and the camera's object is switched off, so neither
    // that reference nor an active camera in the scene is left to place a notice with.
    gameView->CameraController->Camera = nullptr;
    camera->gameObject().SetActive(false);
    manager->FireNotificationNeedLvl({0.0f, 0.0f, 0.0f}, 4);
    EXPECT_TRUE(Rising().empty());
}

} // namespace
} // namespace Game::Testing
