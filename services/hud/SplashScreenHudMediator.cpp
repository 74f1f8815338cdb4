// The saved model first: its header names the top-level Core namespace
// unqualified, which Game::Core (declared by the window framework) would hide.
#include "data/model/GameModel.h"

#include "services/hud/SplashScreenHudMediator.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/GameUIConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EventManager.h"
#include "framework/ui/HudManager.h"

namespace Game::UI::Hud {

Injection::InjectFieldList SplashScreenHudMediator::InjectFields() const {
    return Injection::Inject<&SplashScreenHudMediator::_config, &SplashScreenHudMediator::_uiConfig,
                             &SplashScreenHudMediator::_hudManager>();
}

SplashScreenHudMediator::SceneLoader SplashScreenHudMediator::DefaultSceneLoader() {
    return [](int buildIndex) {
        return Engine::SceneManager::LoadSceneAsync(buildIndex, Engine::LoadSceneMode::Additive);
    };
}

void SplashScreenHudMediator::Show() {
    Events::EventManager::Instance().onEvent(Game::Config::ConstConfig::Event_LoadSceneAsync, this,
                                             [this](const std::any& data) { OnLoadSceneAsync(data); });
    SplashScreenHudView* view = View();
    if (view == nullptr) return;
    view->SetAppVersion(Engine::Application::version());
    SetIcon();
    view->SetFill(_elapsed / _duration);
}

void SplashScreenHudMediator::Hide() {
    Events::EventManager::Instance().offEvent(Game::Config::ConstConfig::Event_LoadSceneAsync, this);
    if (SplashScreenHudView* view = View(); view != nullptr && _routine) view->StopCoroutine(_routine);
    _routine = {};
}

void SplashScreenHudMediator::SetIcon() {
    SplashScreenHudView* view = View();
    if (view == nullptr || _config == nullptr || _uiConfig == nullptr) return;
    const int hotel = Game::Domain::GameModel::Load(*_config)->Hotel();
    const auto& hotels = _uiConfig->Hotels;
    const auto entry =
        std::find_if(hotels.begin(), hotels.end(),
                     [hotel](const Game::Config::HotelConfig& h) { return h.SceneIndex == hotel; });
    if (entry != hotels.end()) view->SetIcon(entry->Icon);
}

void SplashScreenHudMediator::OnLoadSceneAsync(const std::any& data) {
    if (!data.has_value()) return; // no hotel named: nothing to load
    const int* hotel = std::any_cast<int>(&data);
    if (hotel == nullptr) {
        Engine::Log::Error(std::string("SplashScreenHudMediator: ") +
                           std::string(Game::Config::ConstConfig::Event_LoadSceneAsync) +
                           " wants the hotel number as an int, got " + data.type().name());
        return;
    }
    SplashScreenHudView* view = View();
    if (view == nullptr) return;
    // A hotel asked for while the last load is still closing the window (a switch in play's
    // first frame) replaces that load: its routine would otherwise close the window over the
    // new one and leave the new scene waiting for activation for ever.
    if (_routine) view->StopCoroutine(_routine);
    IsSceneDone = false;
    _routine = view->StartCoroutine(LoadSceneRoutine(*hotel));
}

void SplashScreenHudMediator::AllowActivationOnceLoaded(Engine::AsyncOperation& operation) const {
    if (operation.progress() >= ActivationProgress) operation.allowSceneActivation = true;
}

Engine::Coroutine SplashScreenHudMediator::LoadSceneRoutine(int hotel) {
    std::shared_ptr<Engine::AsyncOperation> operation = LoadScene ? LoadScene(hotel) : nullptr;
    if (!operation) {
        Engine::Log::Error("SplashScreenHudMediator: no scene load started for hotel " +
                           std::to_string(hotel));
        co_return;
    }
    operation->allowSceneActivation = false;

    // The bar fills linearly and stops at the first value at or above 90 %.
    const float duration = LoadBarSeconds;
    float timer = 0.0f;
    while (timer < duration) {
        timer += Engine::Time::deltaTime;
        const float value = std::clamp(timer / duration, 0.0f, 1.0f);
        View()->SetProgress(value);
        if (value >= ActivationProgress) {
            AllowActivationOnceLoaded(*operation);
            timer = duration;
            IsSceneDone = true;
        }
        co_await Engine::NextFrame();
    }

    // Held there until the scene is in, then full for one frame.
    while (!operation->isDone()) {
        AllowActivationOnceLoaded(*operation);
        co_await Engine::NextFrame();
    }
    View()->SetProgress(1.0f);
    co_await Engine::WaitForSeconds(Engine::Time::deltaTime);

    if (IsSceneDone) _hudManager->HideAdditional<SplashScreenHudMediator>();
}

} // namespace Game::UI::Hud
