/*
 * Holds process-wide application facts in one static state: the two folders, a forced reachability
 * and the quit flag. The version and the unforced reachability come from Settings, which in turn
 * reads both folder paths from here to find its files. So the path getters must stay plain state
 * reads: one that asked Settings would call back into itself.
 */
#include "engine/device/Application.h"

#include "engine/device/Settings.h"

#include <cstdlib>
#include <optional>
#include "BuildPaths.h"

namespace Engine {
namespace {

struct ApplicationState {
    std::filesystem::path persistentDataPath;
    std::filesystem::path contentPath = std::filesystem::path(HOTEL_SOURCE_DIR) / "content";
    bool quitRequested = false;
    std::optional<NetworkReachability> forcedReachability;
};

ApplicationState& State() {
    // Built on the first call, so the default content path is in place even for a caller that runs
    // during static initialisation.
    static ApplicationState state;
    return state;
}

} // namespace

const std::filesystem::path& Application::persistentDataPath() {
    return State().persistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    State().persistentDataPath = path;
}

std::filesystem::path Application::DefaultPersistentDataPath() {
    // Gives an empty path for an unset, empty or relative variable, so the caller moves on to the
    // next candidate. With XDG_DATA_HOME=data and HOME=/home/u the result is
    // /home/u/.local/share/hotel.
    const auto absolute = [](const char* value) {
        return value && *value && std::filesystem::path(value).is_absolute() ? std::filesystem::path(value)
                                                                             : std::filesystem::path();
    };
    if (auto xdg = absolute(std::getenv("XDG_DATA_HOME")); !xdg.empty()) return xdg / "hotel";
    if (auto home = absolute(std::getenv("HOME")); !home.empty()) return home / ".local/share/hotel";
    return std::filesystem::current_path() / "hotel-data";
}

const std::filesystem::path& Application::contentPath() {
    return State().contentPath;
}

void Application::SetContentPath(const std::filesystem::path& path) {
    State().contentPath = path;
}

std::string Application::version() {
    return Settings::GetString("applicationVersion", "1.0.0");
}

NetworkReachability Application::internetReachability() {
    if (State().forcedReachability) return *State().forcedReachability;
    const std::string setting = Settings::GetString("networkReachability", "LocalArea");
    if (setting == "NotReachable") return NetworkReachability::NotReachable;
    // Any unrecognised text, not just "LocalArea", ends up as the local network.
    if (setting == "Carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    State().forcedReachability = reachability;
}

void Application::ClearInternetReachability() {
    State().forcedReachability.reset();
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

void Application::ResetQuit() {
    State().quitRequested = false;
}

} // namespace Engine
