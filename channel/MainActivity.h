#pragma once

#include <string>
#include <vector>

namespace Channel {

// The phone's main activity as the game's device helpers reach it: clipboard, permissions,
// the system's API level (setting "androidSdkInt", default 30) and system toasts (the device's
// own, Engine::SystemToast, which the window draws over everything). What it was asked to do is
// recorded so tests can read it.
class MainActivity {
public:
    static void SetClipboard(const std::string& text);
    static const std::string& Clipboard();
    static void RequestPermission(const std::vector<std::string>& permissions, int requestCode);
    static bool CheckPermission(const std::vector<std::string>& permissions, int requestCode);
    static int SdkInt();
    static void ShowToast(const std::string& text);
    static const std::vector<std::string>& Toasts();
    static void ClearRecords();
};

} // namespace Channel
