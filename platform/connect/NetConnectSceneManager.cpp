/*
 * Drives an online launch as a state machine: Update does the work of one state per frame and
 * moves on, while the waiting states poll flags set by PatchManager or by the table coroutine.
 * Start fixes the deadline that the table loader and the creeping bar share. Unusable tables end
 * the sequence in a dialog; usable ones lead through the patch steps to the login, whose callbacks
 * either hand over to the game flow or put the state back to try again.
 */
#include "platform/connect/NetConnectSceneManager.h"

#include <algorithm>
#include <iterator>

#include "data/tables/MigrationConfig.h"
#include "data/tables/l_TableLoader.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "framework/core/IGameFlow.h"
#include "framework/ui/HudManager.h"
#include "platform/connect/AssetDownloadManager.h"
#include "platform/connect/PatchManager.h"
#include "platform/login/SocialManager.h"
#include "services/hud/AffirmHudMediator.h"
#include "services/hud/LoadingHudMediator.h"
#include "services/hud/LoadingHudView.h"

namespace {

// The loading view of the sequence's own window, or null once that window has closed.
Game::UI::Hud::LoadingHudView* ViewOf(const Game::Managers::HudManager* huds,
                                      const Game::UI::Hud::LoadingHudMediator* mediator) {
    // The stored pointer is only compared, not followed, until it is found among the open windows,
    // so a window closed elsewhere gives null here instead of a stale access.
    if (!huds || !mediator) return nullptr;
    for (int i = 0; i < huds->AdditionalCount(); ++i) {
        if (huds->AdditionalAt(i) == mediator) return mediator->View();
    }
    return nullptr;
}

} // namespace

void NetConnectSceneManager::Start() {
    curState = Connect_State::ServerSelect;
    // Fixed once, before the first step, so time spent in the patch-list and disk steps counts
    // against it too.
    _launchDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(LaunchDeadlineSeconds());
}

int NetConnectSceneManager::LaunchDeadlineSeconds() {
    // A setting of zero or less becomes one second, which keeps the deadline after the start.
    return std::max(1, Engine::Settings::GetInt("onlineLaunchDeadlineSeconds", 20));
}

void NetConnectSceneManager::Update() {
    switch (curState) {
    case Connect_State::ServerSelect:
        OnServerSelect();
        curState = Connect_State::PatchListCheckStart;
        break;
    case Connect_State::PatchListCheckStart:
        PatchManager::Instance()->PatchFileCheck();
        curState = Connect_State::PatchListCheckWait;
        break;
    case Connect_State::PatchListCheckWait:
        // PatchManager raises this flag from its own Update, in the third state of its check, so
        // the wait lasts a few frames.
        if (PatchManager::Instance()->IsPatchFileCheckComplete()) {
            curState = Connect_State::CheckDiskSpaceAndDownloadSubmitStart;
        }
        break;
    case Connect_State::CheckDiskSpaceAndDownloadSubmitStart:
        PatchManager::Instance()->CheckDiskSpaceForDownload();
        curState = Connect_State::CheckDiskSpaceAndDownloadSubmitWait;
        break;
    case Connect_State::CheckDiskSpaceAndDownloadSubmitWait:
        if (PatchManager::Instance()->IsDownloadSubmitComplete()) curState = Connect_State::TableLoadStart;
        break;
    case Connect_State::TableLoadStart:
        // The coroutine reports through isTableLoadComplete and tablesUsable and leaves curState
        // alone, so the state can be set after starting it.
        OnTableLoad();
        curState = Connect_State::TableLoading;
        break;
    case Connect_State::TableLoading:
        if (!isTableLoadComplete) {
            CreepWhileWaiting();
            break;
        }
        // Meaningful only once isTableLoadComplete is set: LoadLoading writes this result first
        // and LoadTable raises the flag last.
        if (tablesUsable) {
            curState = Connect_State::PatchDownloadStart;
        } else {
            ShowNetworkDialog();
            // None stops the machine here; staying in TableLoading would open another dialog on
            // the next frame.
            curState = Connect_State::None;
        }
        break;
    case Connect_State::PatchDownloadStart:
        PatchManager::Instance()->StartPathDownload();
        curState = Connect_State::PatchDownloadWait;
        break;
    case Connect_State::PatchDownloadWait:
        // StartPathDownload made this false; it turns true when PatchManager's preload coroutine
        // ends.
        if (PatchManager::Instance()->IsCompelete()) curState = Connect_State::PatchCompelete;
        break;
    case Connect_State::PatchCompelete:
        PatchManager::Instance()->ReleasePatch();
        curState = Connect_State::SocialConnect;
        break;
    case Connect_State::SocialConnect:
        OnSocialConnect();
        break;
    case Connect_State::None:
    case Connect_State::Permission:
    case Connect_State::CheckingEmulator:
        break;
    }
}

void NetConnectSceneManager::OnServerSelect() {
    if (_hudManager) loadingHud = _hudManager->ShowAdditional<Game::UI::Hud::LoadingHudMediator>();
    SetStep("正在加载,请稍后...", 0.1f);
}

void NetConnectSceneManager::OnTableLoad() {
    SetStep("表资源下载...", 0.2f);
    StartCoroutine(LoadTable());
}

void NetConnectSceneManager::SetStep(const std::string& text, float progress) {
    if (auto* view = ViewOf(_hudManager, loadingHud)) view->SetLoadProgressText(text);
    SetProgress(progress);
}

void NetConnectSceneManager::SetProgress(float progress) {
    // Adding 0.5 before the cut rounds to the nearest percent, so a float just under 30 still logs
    // 30.
    Engine::Log::Info("launch: " + std::to_string(static_cast<int>(progress * 100.0f + 0.5f)) + "%");
    if (auto* view = ViewOf(_hudManager, loadingHud)) view->SetLoadProgress(progress);
    // Remembered even when no window is open; CreepWhileWaiting measures both its distance and its
    // time from here.
    _stepProgress = progress;
    _stepShown = std::chrono::steady_clock::now();
}

// A server that is slow to answer keeps the bar moving: after a second at one step it creeps
// toward the next step's value, reaching at most nine tenths of the way by the deadline.
void NetConnectSceneManager::CreepWhileWaiting() {
    // The values LoadLoading reports, in rising order because the search takes the first one above
    // the current step. A step added there belongs here too.
    constexpr float kSteps[] = {0.3f, 0.4f, 0.5f, 0.8f, 1.0f};
    constexpr auto kStill = std::chrono::seconds(1);
    const auto now = std::chrono::steady_clock::now();
    auto* view = ViewOf(_hudManager, loadingHud);
    // During the first second, past the deadline or without a window, the bar stays where it was
    // last drawn.
    if (view == nullptr || now - _stepShown < kStill || now >= _launchDeadline) return;
    const float* next = std::find_if(std::begin(kSteps), std::end(kSteps), [&](float step) { return step > _stepProgress; });
    if (next == std::end(kSteps)) return;
    // Example: 0.5 was shown 3 s into a 20 s launch, so left is 16. At 12 s waited is 8, the share
    // 0.5 and the bar stands at 0.65 on its way to 0.8; the cap of 0.9 would hold it at 0.77.
    const double waited = std::chrono::duration<double>(now - _stepShown - kStill).count();
    const double left = std::chrono::duration<double>(_launchDeadline - _stepShown - kStill).count();
    const float share = left > 0.0 ? static_cast<float>(std::min(0.9, waited / left)) : 0.9f;
    // Drawn directly, not through SetProgress, which would move the step's base, restart the
    // one-second hold and write a log line each time.
    view->SetLoadProgress(_stepProgress + (*next - _stepProgress) * share);
}

Engine::Coroutine NetConnectSceneManager::LoadTable() {
    co_await LoadBaseAsset();
    isTableLoadComplete = true;
}

Engine::Coroutine NetConnectSceneManager::LoadBaseAsset() {
    // Lives in this coroutine's frame and is passed on by reference, so both calls that take it
    // must be awaited here.
    AssetDownloadStatus status;
    do {
        status.progress = 0.0f;
        status.fileName.clear();
        co_await AssetDownloadManager::Instance()->Init(status);
    } while (!AssetDownloadManager::Instance()->Completed());
    co_await LoadLoading(status);
}

Engine::Coroutine NetConnectSceneManager::LoadLoading(AssetDownloadStatus&) {
    using Game::Config::MigrationConfig;
    AssetDownloadManager::Instance()->ReleaseDownload();
    auto loader = std::make_unique<Game::Config::l_TableLoader>();
    // Must come before the first awaited call, so the loader knows the launch's limit from its
    // first step.
    loader->SetDeadline(_launchDeadline);
    SetProgress(0.3f);
    co_await loader->VersionCheck(
        MigrationConfig::URL_Tableinfo(MigrationConfig::MigrationEnum()).value_or(""));
    SetProgress(0.4f);
    co_await loader->FileLoadTableinfoAndDatabase(
        MigrationConfig::URL_Tableinfo(MigrationConfig::MigrationEnum()).value_or(""));
    SetProgress(0.5f);
    co_await loader->LoadTableData();
    SetProgress(0.8f);
    loader->UnLoadAssetBundles();
    // When the server did not deliver a whole set, the loader went on with the cached one.
    tablesUsable = loader->Status().Succeeded;
    // Only after its status has been read into tablesUsable.
    loader.reset();
    SetStep("下载完成...", 1.0f);
}

void NetConnectSceneManager::ShowNetworkDialog() {
    // Neither the server nor a cache gave tables: there is nothing to play on.
    if (!_hudManager) return;
    _hudManager->HideAdditional<Game::UI::Hud::LoadingHudMediator>();
    loadingHud = nullptr;
    auto* dialog = _hudManager->ShowAdditional<Game::UI::Hud::AffirmHudMediator<std::string>>();
    dialog->SetAffirmData(
        std::string(),
        [](bool isAffirm, const std::string&) {
            if (isAffirm) Engine::Application::Quit();
        },
        true, "提示", "第一次进入游戏请开启网络！");
}

void NetConnectSceneManager::OnSocialConnect() {
    if (auto* view = ViewOf(_hudManager, loadingHud)) view->SetHintActive(false);
    // Set before Initialize: a callback that runs during that call may choose the next state, and
    // None set afterwards would overwrite it.
    curState = Connect_State::None;
    auto social = SocialManager::Instance();
    social->RestartCallback = [] {
        // Looks the manager up when called instead of capturing this, and does nothing when there
        // is none.
        if (auto connect = NetConnectSceneManager::Instance()) connect->RestartLogin();
    };
    social->InitializeCallback = [this] { OnAutoSocialLogin(); };
    social->Initialize();
}

void NetConnectSceneManager::OnAutoSocialLogin() {
    auto social = SocialManager::Instance();
    // Without auto login the state stays None, and nothing further is started from here.
    if (!social->IsAutoLogin()) return;
    social->SuccessAutoLoginCallback = [this] { SocialLoginSuccessCallback(); };
    social->FailLoginCallback = [this] { SocialLoginFailCallback(); };
    StartCoroutine(social->StartAutoLogin());
}

void NetConnectSceneManager::RestartLogin() {
    if (_hudManager) _hudManager->ShowAdditional<Game::UI::Hud::LoadingHudMediator>();
    curState = Connect_State::SocialConnect;
}

void NetConnectSceneManager::SocialLoginSuccessCallback() {
    Engine::Log::Info("launch: logged in");
    // A logout does not clear this, so IsRelaunch stays true and a start scene loaded again keeps
    // its versions and patch.
    _loggedIn = true;
    loadingHud = nullptr;
    if (_hudManager) _hudManager->HideAdditional<Game::UI::Hud::LoadingHudMediator>();
    if (_gameStateManager) _gameStateManager->SwitchToInitialize();
    curState = Connect_State::None;
}

void NetConnectSceneManager::SocialLoginFailCallback() {
    // The next Update runs OnSocialConnect again, which sets the callbacks anew and repeats the
    // login from Initialize.
    curState = Connect_State::SocialConnect;
}
