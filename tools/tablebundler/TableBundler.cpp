/*
 * Turns the table list of a folder into bundle files plus one information bundle that describes
 * them. Run has ReadManifest check the whole list before the output folder is made, then writes
 * the bundles one by one through WriteBundle, noting each checksum. The information bundle comes
 * last, since its version table is complete only then. A list problem or failed write stops the
 * run with ok still false; a table without text only adds a warning.
 */
#include "tools/tablebundler/TableBundler.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "data/tables/BundleCrc.h"
#include "data/tables/CSVReader.h"
#include "data/tables/TableError.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/files/Files.h"

namespace Tools {
namespace {

using Game::Config::BundleCrc;
using Game::Config::CSVReader;

// Bundle and table names become file names and server paths: plain letters, digits, "_".
bool IsPlainName(const std::string& name) {
    // The parameter is unsigned char because isalnum is undefined for negative char values, as
    // bytes above 127 can be.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct Manifest {
    std::vector<std::pair<std::string, std::string>> tables; // table, bundle, in loading order
    std::vector<std::string> bundles;                        // in order of first use
};

// A bad row is reported and skipped so that later rows are still checked. The answer is true only
// when result holds no errors at all, so it must come in empty.
bool ReadManifest(const std::filesystem::path& folder, Manifest& manifest, TableBundler::Result& result) {
    const auto text = Engine::Files::ReadText(folder / "tableinfo.csv");
    if (!text) {
        result.errors.push_back("no tableinfo.csv in " + folder.string());
        return false;
    }
    try {
        const CSVReader reader(*text);
        for (const auto& row : reader.Rows()) {
            std::string table, bundle;
            if (!row.TryGetValue("TableName", table) || !row.TryGetValue("AssetBundleName", bundle)) {
                result.errors.push_back("tableinfo.csv: a row lacks TableName or AssetBundleName");
                continue;
            }
            // A comma or line break in a name would also split the CSV lines that Run joins
            // without quoting.
            if (!IsPlainName(table) || !IsPlainName(bundle)) {
                result.errors.push_back("tableinfo.csv: names must be plain [A-Za-z0-9_]: " + table + "," +
                                        bundle);
                continue;
            }
            const bool known = std::any_of(manifest.tables.begin(), manifest.tables.end(),
                                           [&](const auto& entry) { return entry.first == table; });
            if (known) {
                result.errors.push_back("tableinfo.csv lists " + table + " twice");
                continue;
            }
            manifest.tables.emplace_back(table, bundle);
            // Rows A,x then B,y then C,x give the bundles x, y.
            if (std::find(manifest.bundles.begin(), manifest.bundles.end(), bundle) == manifest.bundles.end())
                manifest.bundles.push_back(bundle);
        }
    } catch (const Game::Config::TableError& error) {
        result.errors.push_back(std::string("tableinfo.csv: ") + error.what());
    }
    // Two bundles whose lower-case names agree would share one server file.
    std::map<std::string, std::string> lowered;
    for (const std::string& bundle : manifest.bundles) {
        // emplace keeps the first entry, so for "Shop" and then "shop" the message can name both
        // spellings.
        const auto [it, fresh] = lowered.emplace(Lower(bundle), bundle);
        if (!fresh)
            result.errors.push_back("bundles " + it->second + " and " + bundle + " differ only in case");
    }
    return result.errors.empty();
}

// Sets crc only on success; on failure the error is already in result, so the caller just returns.
bool WriteBundle(const std::filesystem::path& file, const Engine::AssetBundleBuilder& builder, int& crc,
                 TableBundler::Result& result) {
    const auto bytes = builder.Build();
    if (!bytes || !Engine::Files::WriteBytes(file, *bytes)) {
        result.errors.push_back("cannot write " + file.string());
        return false;
    }
    crc = BundleCrc::AsTableInt(BundleCrc::Compute(*bytes));
    return true;
}

} // namespace

TableBundler::Result TableBundler::Run(const std::filesystem::path& tablesFolder,
                                       const std::filesystem::path& outputFolder) {
    Result result;
    Manifest manifest;
    if (!ReadManifest(tablesFolder, manifest, result)) return result;
    if (!Engine::Files::CreateDirectory(outputFolder)) {
        result.errors.push_back("cannot create " + outputFolder.string());
        return result;
    }

    std::string tableInfo = "TableName\n", mapping = "TableName,AssetBundleName\n",
                versions = "AssetBundleName,Crc\n";
    for (const auto& [table, bundle] : manifest.tables) {
        tableInfo += table + "\n";
        mapping += table + "," + bundle + "\n";
    }
    for (const std::string& bundle : manifest.bundles) {
        Engine::AssetBundleBuilder builder;
        bool empty = true;
        // Scanning the full list for each bundle keeps its entries in loading order.
        for (const auto& [table, owner] : manifest.tables) {
            if (owner != bundle) continue;
            const auto text = Engine::Files::ReadText(tablesFolder / (table + ".csv"));
            if (!text) {
                // The table stays in the list and the mapping, and its bundle is still built
                // without it.
                result.warnings.push_back(table + ": no " + table + ".csv, the table will keep no rows");
                continue;
            }
            builder.Add(table + ".txt", *text);
            empty = false;
        }
        // A zip archive needs one entry; the loader needs every mapped bundle to exist.
        if (empty) builder.Add("bundle.txt", bundle);
        int crc = 0;
        // Only the file name is lowered; the version line keeps the manifest's spelling, so "Shop"
        // is written to the file shop and listed as Shop.
        if (!WriteBundle(outputFolder / Lower(bundle), builder, crc, result)) return result;
        versions += bundle + "," + std::to_string(crc) + "\n";
    }

    Engine::AssetBundleBuilder info;
    info.Add("l_TableInfo.txt", tableInfo);
    info.Add("l_AssetBundleMapping.txt", mapping);
    info.Add("l_AssetBundleVersion.txt", versions);
    int infoCrc = 0;
    if (!WriteBundle(outputFolder / "l_tableinfo", info, infoCrc, result)) return result;
    result.ok = true;
    return result;
}

} // namespace Tools
