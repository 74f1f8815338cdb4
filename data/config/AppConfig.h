#pragma once

#include <string>

#include "engine/device/Application.h"

// The application's fixed values: download roots, identifiers and build values.
// The download server's base address and the web page are settings
// (content/settings.json "downloadServer" and "webPage"); the paths after them are fixed.
class AppConfig {
public:
    static inline const std::string TargetOs = "Android";
    static inline const std::string PREFIX_AOS_BUNDLE_ID = "com.oskiv.rlqn";
    static inline const std::string APP_BUNDLE_ID_PLAYSTORE = "com.oskiv.rlqn";
    static inline const std::string APP_BUNDLE_ID_PLAYSTORE_CHINA = "com.oskiv.rlqn.cn";
    static inline const std::string PREFIX_IOS_BUNDLE_ID = "com.oskiv.rlqn.ios";
    static inline const std::string APP_BUNDLE_ID_APPSTORE = "com.oskiv.rlqn.ios";
    static inline const std::string APP_BUNDLE_ID_APPSTORE_CHINA = "com.oskiv.rlqn.ios.cn";
    static inline const std::string IosDeveloperTeamID = "";
    static inline const std::string IosTargetOSVersion = "14.0";

    // Sets the two values the addresses derive from.
    static void Configure(std::string downloadServer, std::string webPage);
    // Reads them again from the settings "downloadServer" (default: the content server this
    // build generates) and "webPage"; this is also what the first use does.
    static void ConfigureFromSettings();

    static const std::string& APP_WED();
    static std::string CDNAddress();
    static std::string BundleAddress();
    static std::string BundleInfoAddress();
    static std::string GameInfoAddress();

    static std::string GetBundleAddress() { return BundleAddress(); }
    static std::string GetBundleInfoAddress() { return BundleInfoAddress(); }
    // The running build's version text; the game-information file is matched against it.
    static std::string GetBundleVersion() { return Engine::Application::version(); }
};
