#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GamePlayState.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/ControlTaps.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {

// A fresh services hub for each launch, made before the start scene wakes and dropped after.
struct FreshHub {
    FreshHub() { LoadResourceController::ResetForTests(); }
    ~FreshHub() { LoadResourceController::ResetForTests(); }
};

// One process start played into hotel 1, for the windows' play tests.
class WindowLaunch : private FreshHub, public TestSupport::GameLaunch {
public:
    explicit WindowLaunch(const std::filesystem::path& dataFolder) : GameLaunch(dataFolder, {}) {}

    bool PlayingHotel() const {
        GameStartBehaviour* start = Start();
        return start && start->StateManager() &&
               dynamic_cast<States::GamePlayState*>(start->StateManager()->Current()) != nullptr &&
               LoadResourceController::GetInstance().mGameManager != nullptr;
    }
    static LoadResourceController& Hub() { return LoadResourceController::GetInstance(); }
    GameManager& Manager() const { return *Hub().mGameManager; }
    template <class TMediator> bool IsOpen() const { return Start()->Huds()->IsAdditionalHud<TMediator>(); }
};

// Play tests over a fresh data folder; a channel object in its settings drives the local SDK.
class WindowPlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Input::Reset();
        Engine::Application::SetPersistentDataPath({});
        Engine::Settings::Reload();
    }
    void UseChannel(const nlohmann::json& channel) {
        Engine::Files::WriteText(data.path() / "settings.json", nlohmann::json{{"channel", channel}}.dump());
    }
    std::unique_ptr<WindowLaunch> Play() {
        auto launch = std::make_unique<WindowLaunch>(data.path());
        EXPECT_TRUE(launch->loaded);
        EXPECT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(); }));
        return launch;
    }
    static Engine::Ref<Engine::GameObject> At(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::Transform> found = window.transform().Find(path);
        return found ? Engine::Ref<Engine::GameObject>(&found->gameObject()) : nullptr;
    }
    // A tap at the centre of the control's visible part, through the event system, as a
    // finger makes it; fails when the tap would not reach it.
    static void Press(const Engine::Component& window, const std::string& path) {
        Engine::Ref<Engine::GameObject> object = At(window, path);
        ASSERT_TRUE(object && object->activeInHierarchy()) << path;
        ASSERT_TRUE(TestSupport::TapControl(*object)) << path << " cannot be tapped where it stands";
    }

    TestSupport::TempDataFolder data;
};

} // namespace Game::Testing
