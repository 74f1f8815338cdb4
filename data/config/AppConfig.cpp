/*
 * Builds the download addresses from one shared pair of values, the server base and the web page.
 * The pair is filled from the settings on first use, Configure and ConfigureFromSettings overwrite
 * it, and each download address is put together anew on every call.
 */
#include "data/config/AppConfig.h"

#include "data/tables/DefaultContentServer.h"
#include "engine/device/Settings.h"

namespace {

struct Addresses {
    std::string downloadServer;
    std::string webPage;
};

// From the settings "downloadServer" (default: the content server this build generates)
// and "webPage", until Configure replaces them.
Addresses FromSettings() {
    std::string server = Engine::Settings::GetString("downloadServer");
    if (server.empty()) server = Game::Config::DefaultContentServer();
    return {server, Engine::Settings::GetString("webPage")};
}

Addresses& Current() {
    static Addresses addresses = FromSettings();
    return addresses;
}

} // namespace

void AppConfig::Configure(std::string downloadServer, std::string webPage) {
    // Both values are replaced together; an empty server given here stays empty, because the
    // default server is applied only in FromSettings.
    Current() = {std::move(downloadServer), std::move(webPage)};
}

void AppConfig::ConfigureFromSettings() {
    Current() = FromSettings();
}

const std::string& AppConfig::APP_WED() {
    return Current().webPage;
}

std::string AppConfig::CDNAddress() {
    return Current().downloadServer + "/patch/hotel/";
}

std::string AppConfig::BundleAddress() {
    return CDNAddress() + "bundle";
}

std::string AppConfig::BundleInfoAddress() {
    return CDNAddress() + "table";
}

std::string AppConfig::GameInfoAddress() {
    return CDNAddress() + "game";
}
