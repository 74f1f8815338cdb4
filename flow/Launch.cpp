/*
 * Applies the launch options to the network state and the download address, then registers
 * callbacks through which the game model reaches login, the services hub and analytics. The
 * callbacks run only when the model calls them, so registering them here needs no finished login.
 */
#include "flow/Launch.h"

#include "data/model/GameModel.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "flow/LaunchComponents.h"
#include "platform/analytics/TapDBUtil.h"
#include "data/config/AppConfig.h"
#include "platform/login/SocialManager.h"
#include "services/LoadResourceController.h"

namespace Game {
namespace {

// The account of the channel login, while one is connected and usable.
std::optional<std::string> LoggedInAccount() {
    if (!SocialManager::ExistInstance()) return std::nullopt;
    const U8LoginResult* login = SocialManager::Instance()->GetChinaLoginData();
    // Login data without a user ID counts as not logged in, so the optional is never dereferenced
    // empty.
    if (!login || !login->userID) return std::nullopt;
    return *login->userID;
}

} // namespace

void PrepareLaunch(const LaunchOptions& options) {
    // Writes cut short by a crash or a power loss leave temp files behind: clear them first.
    if (!Engine::Application::persistentDataPath().empty())
        Engine::Files::RemoveStaleTempFiles(Engine::Application::persistentDataPath());
    RegisterLaunchComponents();
    if (options.offline) {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    } else {
        Engine::Application::ClearInternetReachability();
    }
    if (options.contentUrl.empty()) {
        AppConfig::ConfigureFromSettings();
    } else {
        // An explicit address replaces only the content server; the web page still comes from the
        // settings.
        AppConfig::Configure(options.contentUrl, Engine::Settings::GetString("webPage"));
    }
    Game::Domain::GameModel::SetLoginAccountSource(&LoggedInAccount);
    // The lambda reads OpeningHotel at call time, so later changes to it are seen; a value
    // captured here would stay frozen.
    Game::Domain::GameModel::SetOpeningHotelSource([] { return LoadResourceController::OpeningHotel; });
    Game::Domain::GameModel::SetPlaceAnalytics(
        [](const std::string& entityId) { TapDBUtil::UnlockPlace(entityId); },
        [](const std::string& entityId, const std::string& level) {
            TapDBUtil::UpGradePlace(entityId, level);
        });
}

} // namespace Game
