#include "flow/GameStartBehaviour.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <iomanip>
#include <sstream>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_TableLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/NetworkUtils.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/Storage.h"
#include "flow/states/GameInitializeState.h"
#include "flow/states/GameState.h"
#include "framework/ui/HudManager.h"
#include "platform/analytics/TapDBUtil.h"
#include "platform/assets/AddressablesContentService.h"
#include "platform/connect/NetConnectSceneManager.h"
#include "platform/login/SocialManager.h"
#include "services/LoadResourceController.h"
#include "services/guide/AnimatedPathDrawer.h"
#include "services/hud/AffirmHudMediator.h"

namespace Game {

using Game::Config::ConstConfig;

namespace {

struct Band {
    int from;
    int score;
};

// The score of the highest band whose lower bound the value reaches, 0 below the first.
int ScoreIn(int value, std::initializer_list<Band> bands) {
    int score = 0;
    for (const Band& band : bands) {
        if (value >= band.from) score = band.score;
    }
    return score;
}

// The pause time is kept as UTC "yyyy-MM-dd HH:mm:ss": a resume in another time zone or
// across a daylight-saving change measures the same time away.
std::string UtcTimeText(std::time_t moment) {
    std::tm utc{};
    gmtime_r(&moment, &utc);
    std::ostringstream text;
    text << std::put_time(&utc, "%Y-%m-%d %H:%M:%S");
    return text.str();
}

// Seconds since the epoch of a UTC "yyyy-MM-dd HH:mm:ss", or nothing when unreadable.
std::optional<std::time_t> ParseUtcTime(const std::string& text) {
    std::tm utc{};
    std::istringstream in(text);
    in >> std::get_time(&utc, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return std::nullopt;
    return timegm(&utc);
}

} // namespace

GameStartBehaviour::GameStartBehaviour() = default;

GameStartBehaviour::~GameStartBehaviour() {
    TearDown();
}

void GameStartBehaviour::OnDestroy() {
    TearDown();
}

// The game states hide their windows in Dispose, so the state machine goes before the window
// manager; the last save comes after both, so what their Dispose stored is kept.
void GameStartBehaviour::TearDown() {
    if (!_gameStateManager && !_hudManager) return;
    _gameStateManager.reset();
    _hudManager.reset();
    if (Engine::PlayerPrefs::IsOpen()) Engine::PlayerPrefs::Save();
}

int GameStartBehaviour::GetSystemScore(int mb) {
    return ScoreIn(mb, {{1024, 70}, {2048, 210}, {3072, 350}, {4096, 490}, {6144, 560}, {8192, 700}});
}

int GameStartBehaviour::GetProcessorScore(int count) {
    return ScoreIn(count, {{2, 10}, {4, 30}, {6, 60}, {8, 80}, {10, 100}});
}

int GameStartBehaviour::GetFrequencyScore(int mhz) {
    return ScoreIn(mhz, {{1000, 20}, {1500, 30}, {1800, 50}, {2000, 80}, {2500, 100}});
}

int GameStartBehaviour::GetGraphicsScore(int mb) {
    return ScoreIn(mb, {{512, 10}, {1024, 30}, {2048, 60}, {3072, 80}, {4096, 100}});
}

int GameStartBehaviour::FrameRateForScore(int score) {
    if (score >= 700) return 120;
    if (score >= 550) return 90;
    if (score >= 400) return 60;
    return 30;
}

int GameStartBehaviour::FrameCalculate() {
    const int score = GetSystemScore(Engine::SystemInfo::systemMemorySize()) +
                      GetProcessorScore(Engine::SystemInfo::processorCount()) +
                      GetFrequencyScore(Engine::SystemInfo::processorFrequency()) +
                      GetGraphicsScore(Engine::SystemInfo::graphicsMemorySize());
    return FrameRateForScore(score);
}

void GameStartBehaviour::Start() {
    _timer = std::make_unique<Game::Core::Timer>();
    Engine::Application::targetFrameRate = FrameCalculate();
    Engine::QualitySettings::vSyncCount = 0;
    Engine::Application::runInBackground = true;
    Engine::Screen::sleepTimeout = Engine::Screen::NeverSleep;
    TapDBUtil::SetUser(Engine::SystemInfo::deviceUniqueIdentifier());

    BuildRootContext();
    SetPathNav();

    if (NetworkUtils::IsConnected()) {
        const bool relaunch = NetConnectSceneManager::IsRelaunch();
        auto connect = NetConnectSceneManager::Instance();
        connect->GameStateManagerInstance(_gameStateManager.get());
        connect->HudManagerInstance(_hudManager.get());
        // The start scene loaded again in this process: the tables and the patch stay as the
        // first launch left them, and only the login runs again, as after a logout.
        if (relaunch) SocialManager::Instance()->Restart();
    } else if (IsFristLoad() || !LoadLocalData()) {
        // Without tables there is nothing to play: the same notice as a first offline launch.
        ShowFirstLaunchDialog();
        return;
    }
    LoadResourceController::GetInstance().mContext = _context.get();
}

void GameStartBehaviour::SetPathNav() {
    LoadResourceController::GetInstance().PathNav = Guide::AnimatedPathDrawer::FindOrCreate();
}

void GameStartBehaviour::BuildRootContext() {
    _storage = std::make_unique<Game::Managers::Storage>();
    _context = std::make_unique<Injection::Context>();
    _injector = std::make_unique<Injection::Injector>(*_context);
    _gameStateManager = std::make_unique<Game::States::GameStateManager>();
    _hudManager = std::make_unique<Game::Managers::HudManager>();

    _context->Install(*_injector, *_gameStateManager, *_hudManager);
    for (int i = 0; i < gameObject().componentCount(); ++i) {
        Engine::Component& component = gameObject().GetComponentAt(i);
        _context->InstallByType(component, typeid(component));
    }
    // The window manager finds the game view under the window views it offers.
    if (auto view = gameObject().GetComponent<Game::UI::GameView>()) _context->Install(*view);
    _context->Install(*_timer);
    _context->Install(*_storage);
    if (LoadResourceController::IsHotFixPattern) {
        // The hotel scenes come from the download server's bundles, through the content service
        // the level-loading state and the update prompt ask.
        Game::Platform::AddressablesContentService::ConfigureAddressables();
        _contentService = std::make_unique<Game::Platform::AddressablesContentService>();
        _context->InstallByType<Game::Content::IContentService>(*_contentService);
    }
    _context->ApplyInstall();
}

void GameStartBehaviour::ShowFirstLaunchDialog() {
    Engine::Log::Info("launch: no network on a first start: 第一次进入游戏请开启网络！");
    auto* dialog = _hudManager->ShowAdditional<Game::UI::Hud::AffirmHudMediator<std::string>>();
    dialog->SetAffirmData(std::string(), &GameStartBehaviour::ExitGame, true, "提示",
                          "第一次进入游戏请开启网络！");
}

bool GameStartBehaviour::IsFristLoad() {
    if (Engine::PlayerPrefs::HasKey(GameFirstLoadKey)) return false;
    Engine::PlayerPrefs::SetInt(GameFirstLoadKey, 1);
    Engine::PlayerPrefs::Save();
    return true;
}

void GameStartBehaviour::RememberPlayReached() {
    if (Engine::PlayerPrefs::HasKey(GameFirstLoadKey)) return;
    Engine::PlayerPrefs::SetInt(GameFirstLoadKey, 1);
    Engine::PlayerPrefs::Save();
}

bool GameStartBehaviour::LoadLocalData() {
    Game::Config::l_TableLoader loader;
    if (!loader.FileLoadData().Succeeded) return false;
    _gameStateManager->SwitchToState<Game::States::GameInitializeState>();
    return true;
}

void GameStartBehaviour::ExitGame(bool isAffirm, const std::string&) {
    if (isAffirm) Engine::Application::Quit();
}

void GameStartBehaviour::SaveCurrentTime() {
    Engine::PlayerPrefs::SetString(ConstConfig::Key_LastTimestamp, UtcTimeText(std::time(nullptr)));
    Engine::PlayerPrefs::Save();
}

void GameStartBehaviour::LoadToday() {
    if (!Engine::PlayerPrefs::HasKey(ConstConfig::Key_LastTimestamp)) return;
    const auto then = ParseUtcTime(Engine::PlayerPrefs::GetString(ConstConfig::Key_LastTimestamp));
    if (!then) return;
    // A clock moved back counts as no time away, never as negative time.
    const double away = std::difftime(std::time(nullptr), *then);
    LoadResourceController::leaveGameTotalSeconds =
        static_cast<int>(std::clamp(away, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void GameStartBehaviour::Update() {
    if (_timer) _timer->Update();
}

void GameStartBehaviour::LateUpdate() {
    if (_timer) _timer->LateUpdate();
}

void GameStartBehaviour::FixedUpdate() {
    if (_timer) _timer->FixedUpdate();
}

void GameStartBehaviour::OnApplicationPause(bool paused) {
    if (paused) {
        if (GameManager* manager = LoadResourceController::GetInstance().mGameManager) manager->Model->Save();
        SaveCurrentTime();
    } else {
        LoadToday();
        LoadResourceController& hub = LoadResourceController::GetInstance();
        hub.OnApplicationResume();
        hub.RefGamePlayButtonState();
    }
}

void GameStartBehaviour::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (GameManager* manager = LoadResourceController::GetInstance().mGameManager)
        manager->RefInitializeDate();
    LoadResourceController::GetInstance().RefGamePlayButtonState();
}

} // namespace Game
