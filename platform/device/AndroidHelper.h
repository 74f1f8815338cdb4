#pragma once

#include <string>
#include <vector>

// Calls on the phone's main activity: clipboard, permissions and the system's API level,
// answered here by the channel stand-in's device side.
class AndroidHelper {
public:
    static inline const std::vector<std::string> permissions = {"android.permission.ACCESS_FINE_LOCATION",
                                                                "android.permission.READ_EXTERNAL_STORAGE"};

    // True when the main activity can be reached.
    static bool Initialize();
    static void SetClipboard(const std::string& text);
    static int GetSDKInt();
    static void RequestPermission();
    static bool CheckEnablePermission();
    // A short system toast on the activity's interface thread.
    static void ShowToast(const std::string& text);
};

class IOSHelper {
public:
    static void SetClipboard(const std::string&) {}
};
