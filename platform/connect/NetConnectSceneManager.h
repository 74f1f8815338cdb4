#pragma once

#include <chrono>
#include <string>

#include "framework/core/PersistentSceneSingleton.h"

namespace Game::States {
class IGameFlow;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI::Hud {
class LoadingHudMediator;
}
struct AssetDownloadStatus;

// Runs an online launch between the start behaviour and the first game state, one step per
// frame: loading window, patch-list and disk checks, table download and parsing, patch
// steps, then the channel login, whose success hands over to GameInitializeState. A logout
// during play puts it back at the login step.
class NetConnectSceneManager : public Game::PersistentSceneSingleton<NetConnectSceneManager> {
public:
    enum class Connect_State {
        None = 0,
        Permission = 1,
        ServerSelect = 2,
        PatchListCheckStart = 3,
        PatchListCheckWait = 4,
        CheckDiskSpaceAndDownloadSubmitStart = 5,
        CheckDiskSpaceAndDownloadSubmitWait = 6,
        TableLoadStart = 7,
        TableLoading = 8,
        CheckingEmulator = 9,
        PatchDownloadStart = 10,
        PatchDownloadWait = 11,
        PatchCompelete = 12,
        SocialConnect = 13,
    };

    Connect_State currentState() const { return curState; }
    void currentState(Connect_State state) { curState = state; }
    Game::States::IGameFlow* GameStateManagerInstance() const { return _gameStateManager; }
    void GameStateManagerInstance(Game::States::IGameFlow* manager) { _gameStateManager = manager; }
    Game::Managers::HudManager* HudManagerInstance() const { return _hudManager; }
    void HudManagerInstance(Game::Managers::HudManager* manager) { _hudManager = manager; }
    Game::UI::Hud::LoadingHudMediator* LoadingHud() const { return loadingHud; }
    // A login has succeeded in this process: the table and patch steps are behind it for good.
    bool HasLoggedIn() const { return _loggedIn; }
    // Whether a start scene now starting is a second one in this process (the developer panel's
    // load game): the sequence it finds has logged in already.
    static bool IsRelaunch() { return ExistInstance() && Instance()->HasLoggedIn(); }
    bool IsTableLoadComplete() const { return isTableLoadComplete; }

    void Start() override;
    void Update() override;

    // One deadline for the whole online launch (setting "onlineLaunchDeadlineSeconds", 20),
    // counted from the sequence's start: no request of the launch outlives it, and past it the
    // launch plays from the cache.
    static int LaunchDeadlineSeconds();
    std::chrono::steady_clock::time_point LaunchDeadline() const { return _launchDeadline; }

    // After a logout: the loading window and the login step again.
    void RestartLogin();
    void SocialLoginSuccessCallback();
    void SocialLoginFailCallback();
    void OnAutoSocialLogin();

    Engine::Coroutine LoadTable();
    Engine::Coroutine LoadBaseAsset();
    Engine::Coroutine LoadLoading(AssetDownloadStatus& status);

private:
    void OnServerSelect();
    void OnTableLoad();
    void OnSocialConnect();
    void SetStep(const std::string& text, float progress);
    void SetProgress(float progress);
    void CreepWhileWaiting();
    void ShowNetworkDialog();

    Connect_State curState = Connect_State::None;
    Game::States::IGameFlow* _gameStateManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::UI::Hud::LoadingHudMediator* loadingHud = nullptr;
    bool _loggedIn = false;
    bool isTableLoadComplete = false;
    bool tablesUsable = false; // downloaded, or else read from the cache
    std::chrono::steady_clock::time_point _launchDeadline = std::chrono::steady_clock::time_point::max();
    float _stepProgress = 0.0f; // the last step's progress and when it was shown
    std::chrono::steady_clock::time_point _stepShown;
};
