/*
 * Composes download addresses and local paths for the table bundles from a root, the migration
 * name, a fixed platform folder and, for downloads, a version. The addresses go through
 * VersionFolder, which refuses an unsafe version, so callers must handle an empty optional.
 * Versions are read from AppCdnDataManager at each call and must be set before an address is asked
 * for, while the migration stays fixed after its first use.
 */
#include "data/tables/MigrationConfig.h"

#include <algorithm>
#include <cctype>

#include "data/tables/AppCdnDataManager.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/files/Files.h"
#include "data/config/AppConfig.h"

namespace Game::Config {
namespace {

constexpr std::string_view kPlatform = "Android";

// Names are joined into paths as plain text, so a separator or ".." in one would lead to another
// folder. The first argument serves the log message alone.
bool IsSafe(std::string_view what, std::string_view name) {
    if (Engine::Files::IsSafePathSegment(name)) return true;
    Engine::Log::Error("table load refused: the " + std::string(what) + " \"" + std::string(name) +
                       "\" is not a safe path segment");
    return false;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Version "7" under China gives "{root}/China/Android/7"; the callers append the file name.
std::optional<std::string> VersionFolder(MigrationConfig::Migration migration, const std::string& version) {
    if (!IsSafe("content version", version)) return std::nullopt;
    return MigrationConfig::TableRoot() + "/" + std::string(MigrationConfig::MigrationName(migration)) + "/" +
           std::string(kPlatform) + "/" + version;
}

} // namespace

MigrationConfig::Migration MigrationConfig::MigrationEnum() {
    // The static initialiser runs once, so later changes to AppCdnDataManager::Migration have no
    // effect and the error is logged at most once.
    static const Migration migration = [] {
        if (AppCdnDataManager::Migration != "China")
            Engine::Log::Error("unknown migration \"" + AppCdnDataManager::Migration + "\": China is used");
        return Migration::China;
    }();
    return migration;
}

std::string_view MigrationConfig::MigrationName(Migration migration) {
    switch (migration) {
    case Migration::China:
        return "China";
    }
    // Reached for a value outside the enumeration, such as one made by a cast.
    return "China";
}

std::string MigrationConfig::TableRoot() {
    return AppConfig::GetBundleInfoAddress();
}

std::optional<std::string> MigrationConfig::URL_Tableinfo(Migration migration) {
    const auto folder = VersionFolder(migration, AppCdnDataManager::TableVersion);
    if (!folder) return std::nullopt;
    return *folder + "/l_tableinfo";
}

std::optional<std::string> MigrationConfig::URL_TableDatabaseBundle(Migration migration,
                                                                    std::string_view bundleName) {
    const auto folder = VersionFolder(migration, AppCdnDataManager::TableVersion);
    // A refused version ends the test early, so one call logs one error even when both names are
    // bad.
    if (!folder || !IsSafe("bundle name", bundleName)) return std::nullopt;
    // The address is in lower case while GetDataFilePath keeps the case: "L_Room" is fetched as
    // "l_room" but stored as "L_Room".
    return *folder + "/" + Lower(bundleName);
}

std::optional<std::string> MigrationConfig::URL_PatchfileXml(Migration migration) {
    // The patch file follows its own version, separate from the table version.
    const auto folder = VersionFolder(migration, AppCdnDataManager::PatchVersion);
    if (!folder) return std::nullopt;
    return *folder + "/patchfile.xml";
}

std::filesystem::path MigrationConfig::GetTableinfoFolder(Migration migration) {
    // The path holds no version, so files of a new table version take the same places as the old
    // ones.
    return Engine::Application::persistentDataPath() / std::string(MigrationName(migration)) /
           std::string(kPlatform);
}

std::filesystem::path MigrationConfig::GetTableinfoBundlePath(Migration migration) {
    return GetTableinfoFolder(migration) / "l_tableinfo";
}

std::optional<std::filesystem::path> MigrationConfig::GetDataFilePath(Migration migration,
                                                                      std::string_view bundleName) {
    if (!IsSafe("bundle name", bundleName)) return std::nullopt;
    return GetTableinfoFolder(migration) / std::string(bundleName);
}

} // namespace Game::Config
