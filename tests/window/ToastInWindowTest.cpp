// Toasts as the player sees them: the game's toast lines over every window that is open, and
// the device's own toast (the back key's warning) over everything the game draws.
#include <SDL.h>

#include <map>
#include <string>

#include "channel/MainActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/SystemToast.h"
#include "engine/render/GamePainter.h"
#include "engine/render/SystemToastPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/CommonHintHubMediator.h"
#include "services/hud/CommonHintHubView.h"
#include "services/hud/SettingsHudMediator.h"
#include "services/hud/SettingsHudView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Every object of the screen's interface by the order the window draws it (later on top).
std::map<const GameObject*, int> DrawOrder() {
    std::map<const GameObject*, int> order;
    int next = 0;
    auto walk = [&](auto& self, Engine::Transform& at) -> void {
        order[&at.gameObject()] = next++;
        for (int i = 0; i < at.childCount(); ++i) self(self, at.GetChild(i));
    };
    for (const Ref<Engine::Canvas>& canvas : Engine::Canvas::RootsInDrawOrder()) walk(walk, canvas->transform());
    return order;
}

TEST(ToastInWindow, AToastLineRisesOverTheWindowThatIsOpenAndTheGuidesMask) {
    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    Game::LoadResourceController& hub = TestSupport::HotelLaunch::Hub();
    ASSERT_NE(hub.OpenWindow<Game::UI::Hud::SettingsHudMediator>(), nullptr);
    hub.OnCommonHintClick("珍珠不足!");
    launch.RunUntil([] { return false; }, 2);

    Ref<Game::UI::Hud::CommonHintHubView> toast = Engine::SceneObject::FindObjectOfType<Game::UI::Hud::CommonHintHubView>();
    Ref<Game::UI::Hud::SettingsHudView> settings = Engine::SceneObject::FindObjectOfType<Game::UI::Hud::SettingsHudView>();
    ASSERT_TRUE(toast);
    ASSERT_TRUE(settings);
    ASSERT_TRUE(toast->gameObject().activeInHierarchy());
    const std::map<const GameObject*, int> order = DrawOrder();
    ASSERT_TRUE(order.contains(&toast->gameObject()));
    const int toastAt = order.at(&toast->gameObject());
    // After every other window the start scene holds, open or not, and after the guide's canvas.
    for (const auto& [object, at] : order) {
        if (object == &toast->gameObject() || object->transform().IsChildOf(toast->transform())) continue;
        EXPECT_LT(at, toastAt) << object->name << " draws over the toast";
    }
}

// A screen-filling white window on top of the interface, and the device's toast over it.
class SystemToastInWindow : public WindowTest::SceneInWindow {
protected:
    SystemToastInWindow() {
        Ref<GameObject> cover = GameObject::Create("Cover");
        cover->AddComponent<Engine::Canvas>()->sortingOrder = 1000;
        Ref<Engine::RectTransform> rect = cover->AddComponent<Engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        cover->AddComponent<Engine::Image>()->color = {1, 1, 1, 1};
        Engine::SystemToast::Clear();
    }
    ~SystemToastInWindow() override { Engine::SystemToast::Clear(); }

    // The colour in the middle of the toast's bar.
    WindowTest::Rgb AtBar(const Engine::Render::RenderWindow::Picture& picture) const {
        using Painter = Engine::Render::SystemToastPainter;
        const auto& mapping = window->mapping();
        // The bar's left quarter: its rounded part is inside, the text is not (it is centred).
        const Engine::Vector2 pixel = mapping.ToPixels({mapping.screenWidth * 0.5f - Painter::kWidth * 0.3f,
                                                       Painter::kMiddleFromBottom});
        return WindowTest::Split(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }
};

TEST_F(SystemToastInWindow, TheBackKeysWarningShowsOverEveryWindowForTwoSeconds) {
    ASSERT_TRUE(window);
    const WindowTest::Rgb white{255, 255, 255};
    EXPECT_TRUE(WindowTest::Near(AtBar(Paint()), white, 1)) << "no toast yet";

    Channel::MainActivity::ShowToast("再次确认退出游戏");
    ASSERT_EQ(Engine::SystemToast::Showing(), "再次确认退出游戏");
    const WindowTest::Rgb bar = AtBar(Paint());
    EXPECT_LT(bar.r, 80) << "the dark bar over the white window";

    RunFrames(static_cast<int>(Engine::SystemToast::ShowSeconds * 60) - 6);
    EXPECT_LT(AtBar(Paint()).r, 80) << "still showing just before two seconds";
    RunFrames(12);
    EXPECT_FALSE(Engine::SystemToast::Showing());
    EXPECT_TRUE(WindowTest::Near(AtBar(Paint()), white, 1)) << "gone after two seconds";
}

} // namespace
