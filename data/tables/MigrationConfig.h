#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Config {

// Addresses of the table bundles on the download server and paths of their local copies.
// Every name that comes from downloaded data and forms a path or address (the table version,
// a bundle name) must be one safe path segment ([A-Za-z0-9._-]+, not "." or ".."); when it is
// not, the address is refused (nothing, and a logged error), so the load fails and the cache
// stays untouched.
class MigrationConfig {
public:
    enum class Migration { China = 0 };

    // Taken once, at the first use, from AppCdnDataManager::Migration by member name
    // (an unknown name keeps China, logged).
    static Migration MigrationEnum();
    static std::string_view MigrationName(Migration migration);

    // "{root}/{migration}/Android/{table version}/l_tableinfo"
    static std::optional<std::string> URL_Tableinfo(Migration migration);
    // "{root}/{migration}/Android/{table version}/{bundle name in lower case}"
    static std::optional<std::string> URL_TableDatabaseBundle(Migration migration,
                                                              std::string_view bundleName);
    // "{root}/{migration}/Android/{patch version}/patchfile.xml" (not used by the table load)
    static std::optional<std::string> URL_PatchfileXml(Migration migration);

    // "{persistent data}/{migration}/Android"
    static std::filesystem::path GetTableinfoFolder(Migration migration);
    static std::filesystem::path GetTableinfoBundlePath(Migration migration);
    // The local copy of a bundle, under its name as the mapping writes it (case kept).
    static std::optional<std::filesystem::path> GetDataFilePath(Migration migration,
                                                                std::string_view bundleName);

    // The table root of the download server (AppConfig's table address).
    static std::string TableRoot();
};

} // namespace Game::Config
