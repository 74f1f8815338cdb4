#pragma once

#include <filesystem>
#include <string>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running application and the folders it reads and writes.
class Application {
public:
    // The persistent data folder (saves, prefs, cached downloads). Set by the app at start.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // Where the data folder lives when the command line names none:
    // $XDG_DATA_HOME/hotel, else $HOME/.local/share/hotel (relative values are ignored).
    static std::filesystem::path DefaultPersistentDataPath();
    // The folder of the shipped content (content/): resources, scenes, tables, settings.json.
    static const std::filesystem::path& contentPath();
    static void SetContentPath(const std::filesystem::path& path);

    // The application version (content/settings.json "applicationVersion", default "1.0.0").
    static std::string version();

    // From the setting "networkReachability" ("NotReachable", "Carrier" or "LocalArea",
    // default "LocalArea") unless a test forced a value.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static void ClearInternetReachability();

    // Recorded only: headless runs step at their own fixed rate.
    static inline int targetFrameRate = -1;
    static inline bool runInBackground = false;

    // Quit() asks the frame loop to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();
};

} // namespace Engine
