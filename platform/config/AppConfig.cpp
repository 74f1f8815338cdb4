/*
 * Keeps the two addresses given to Configure in one process-wide record and builds the patch,
 * bundle, table and game addresses from it on each call, so a later Configure changes what they
 * return.
 */
#include "platform/config/AppConfig.h"

namespace {

struct Addresses {
    std::string downloadServer;
    std::string webPage;
};

Addresses& Current() {
    static Addresses addresses;
    return addresses;
}

} // namespace

void AppConfig::Configure(std::string downloadServer, std::string webPage) {
    Current() = {std::move(downloadServer), std::move(webPage)};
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
