/*
 * Passes clipboard, permission and toast calls on to the main activity and keeps the system's API
 * level after the first query.
 */
#include "platform/device/AndroidHelper.h"

#include "channel/MainActivity.h"

namespace {
int& StoredSdkVersion() {
    static int version = 0;
    return version;
}
} // namespace

bool AndroidHelper::Initialize() {
    return true; // the stand-in activity is always there
}

void AndroidHelper::SetClipboard(const std::string& text) {
    if (Initialize()) Channel::MainActivity::SetClipboard(text);
}

int AndroidHelper::GetSDKInt() {
    int& version = StoredSdkVersion();
    // 0 stands for "not asked yet"; a nonzero answer is reused by later calls.
    if (version == 0) version = Channel::MainActivity::SdkInt();
    return version;
}

void AndroidHelper::RequestPermission() {
    if (GetSDKInt() > 22 && Initialize()) Channel::MainActivity::RequestPermission(permissions, 1);
}

bool AndroidHelper::CheckEnablePermission() {
    // Android asks for permissions at run time from API level 23. Below it the result is false
    // without any check, so false does not always mean a refusal.
    if (GetSDKInt() < 23 || !Initialize()) return false;
    return Channel::MainActivity::CheckPermission(permissions, 1);
}

void AndroidHelper::ShowToast(const std::string& text) {
    Channel::MainActivity::ShowToast(text);
}
