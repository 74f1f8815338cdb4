/*
 * Attaches the crash reporter when the component awakes, giving it the Android identifier and the
 * persistent data path; the two identifier lookups read the engine settings by key.
 */
#include "platform/sdk/CrashReportAgent.h"

#include "channel/CrashReporter.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"

std::string CrashReportAgent::AndroidAppId() {
    return Engine::Settings::GetString("crashReportAppIdAndroid", "7e1a90f4b2");
}

std::string CrashReportAgent::IosAppId() {
    return Engine::Settings::GetString("crashReportAppIdIos", "c5f71e2a0b");
}

void CrashReportAgent::Awake() {
    Channel::CrashReporter::Attach(AndroidAppId(), Engine::Application::persistentDataPath(), true);
}
