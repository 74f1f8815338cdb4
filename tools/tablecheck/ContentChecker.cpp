/*
 * Runs the table rules in stages that all write into one report. The manifest is compared with the
 * list of game tables, then each table text is parsed, and the remaining rules run only if nothing
 * has failed by then. Loading fills two stores: the row classes' own static lists, which rules
 * read through calls such as FindById and List, and the header-keyed rows kept in the
 * CheckContext. LoadTables must therefore come before the content rules. Faults are collected as
 * messages rather than thrown to the caller, so one run can show many of them.
 */
#include "tools/tablecheck/ContentChecker.h"

#include <algorithm>
#include <set>

#include "data/tables/CSVReader.h"
#include "data/tables/FieldConversion.h"
#include "data/tables/TableError.h"
#include "data/tables/l_SystemVariable.h"
#include "data/tables/l_TableLoaderHelper.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"
#include "engine/files/Files.h"
#include "tools/tablecheck/CheckContext.h"

namespace Tools {
namespace {

using Game::Config::CSVReader;
using Game::Config::l_TableLoaderHelper;
using Game::Config::TableError;

// The lambda takes unsigned char because std::isalnum is undefined for negative values, which a
// plain char can hold for bytes above 127. An empty name fails.
bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool IsRequired(const std::string& table) {
    static const std::set<std::string> required = {
        "l_UiMessageCN",        "l_AreaConfig",   "l_RoomConfig",     "l_RoomLvlConfig",  "l_ReceptionConfig",
        "l_ReceptionLvlConfig", "l_RestConfig",   "l_SpecialConfig",  "l_PrestigeConfig", "l_CleanerConfig",
        "l_CleanerLvlConfig",   "l_LoaderConfig", "l_LoaderLvlConfig"};
    return required.count(table) > 0;
}

// Gathers the manifest's table names, then compares them with TableNames in both directions: a
// game table missing from the manifest is an error, an extra name only a warning.
void CheckManifest(const std::filesystem::path& folder, ContentChecker::Report& report) {
    const auto text = Engine::Files::ReadText(folder / "tableinfo.csv");
    // This ends the manifest check alone; Check still goes on to LoadTables, so faults in the
    // tables are reported in the same run.
    if (!text) return report.Error("tableinfo.csv is missing");
    std::vector<std::string> listed;
    try {
        const CSVReader reader(*text);
        for (const auto& row : reader.Rows()) {
            std::string table, bundle;
            if (!row.TryGetValue("TableName", table) || !row.TryGetValue("AssetBundleName", bundle)) {
                report.Error("tableinfo.csv: a row lacks TableName or AssetBundleName");
                // The skipped row does not reach listed, so a game table named only there is
                // reported as not listed too.
                continue;
            }
            if (!IsPlainName(table) || !IsPlainName(bundle))
                report.Error("tableinfo.csv: names must be plain [A-Za-z0-9_]: " + table + "," + bundle);
            if (std::find(listed.begin(), listed.end(), table) != listed.end())
                report.Error("tableinfo.csv lists " + table + " twice");
            // The name is added even after an error above, so a table listed three times gives two
            // messages and a badly formed name still takes part in the comparison below.
            listed.push_back(table);
        }
    } catch (const TableError& error) {
        // Leaves before the comparison, because a half-read list would report tables as unlisted
        // that may stand further down.
        return report.Error(std::string("tableinfo.csv: ") + error.what());
    }
    // A table the information bundle does not list keeps no rows in the game.
    for (const std::string& table : ContentChecker::TableNames())
        if (std::find(listed.begin(), listed.end(), table) == listed.end())
            report.Error("tableinfo.csv does not list " + table);
    for (const std::string& table : listed) {
        const auto& names = ContentChecker::TableNames();
        if (std::find(names.begin(), names.end(), table) == names.end())
            report.Warning("tableinfo.csv lists " + table + ", which the game does not load");
    }
}

// Parses every table text: with its row class when the game has one (so the column types are the
// game's), header-keyed otherwise. Ids must be unique in every table (lookups take the first).
void LoadTables(const std::filesystem::path& folder, CheckContext& context) {
    for (const std::string& table : ContentChecker::TableNames()) {
        const auto text = Engine::Files::ReadText(folder / (table + ".csv"));
        const auto* entry = l_TableLoaderHelper::Find(table);
        // The report weighs a missing text by table: an error stops Check before the content
        // rules, a warning lets them run without that table.
        if (!text) {
            // Without its text a table keeps no rows; the place, staff and text tables cannot do without.
            if (IsRequired(table))
                context.report.Error(table + ".csv is missing");
            else
                context.report.Warning(table + ".csv is missing: the table will keep no rows");
            continue;
        }
        if (entry) {
            try {
                // Fills the row class that later rules query. Only a table that loads without an
                // error is recorded in parsed.
                entry->load(*text);
                context.parsed.push_back(table);
            } catch (const TableError& error) {
                context.report.Error(error.what());
            }
        }
        // Tables with a row class are read a second time here, since the offer rules and the Id
        // check work on header-keyed rows. A malformed text can thus be reported by both passes.
        try {
            const CSVReader reader(*text);
            std::set<std::string> ids;
            for (const auto& row : reader.Rows()) {
                std::string id;
                // insert gives false in second when the Id is already in the set, so each repeat
                // after the first is reported. Ids are compared as text, and a row without an Id
                // is passed over.
                if (row.TryGetValue("Id", id) && !ids.insert(id).second)
                    context.report.Error(table + ": the Id " + id + " occurs twice");
            }
            // Reached only when the whole text has been read, so a text that throws leaves no
            // partial rows in generic.
            context.generic.emplace(table, reader.Rows());
        } catch (const TableError& error) {
            context.report.Error(table + ": " + error.what());
        }
    }
}

void CheckTexts(CheckContext& context) {
    using Game::Config::l_UiMessageCN;
    for (int id = 1; id <= 76; ++id)
        if (!l_UiMessageCN::FindById(id))
            context.report.Error("l_UiMessageCN has no text for id " + std::to_string(id));
    // Both dictionaries share one try block: if the first throws, the second is not loaded in this
    // run.
    try {
        l_UiMessageCN::LoadDictionary();
        Game::Config::l_UiMessageEn::LoadDictionary();
    } catch (const TableError& error) {
        context.report.Error(error.what());
    }
}

// Either no rows (every tuning value keeps its default) or a row for every code that is read.
void CheckSystemVariables(CheckContext& context) {
    using Game::Config::l_SystemVariable;
    // An empty list is valid, but a single row is enough to make the loop below demand the full
    // set of codes.
    if (l_SystemVariable::List().empty()) return;
    // Cleared before and after the loop, so that values kept from earlier reads do not stand in
    // for the rows just loaded, and this check leaves none behind.
    l_SystemVariable::ClearCache();
    for (int code = 1; code <= 74; ++code) {
        if (code == 61) continue;
        // The try block sits inside the loop so that each unreadable code gets its own message.
        // With 61 left out, 73 codes are read.
        try {
            (void)l_SystemVariable::ReadValue(code);
        } catch (const TableError& error) {
            context.report.Error(error.what());
        }
    }
    l_SystemVariable::ClearCache();
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is also the order in which LoadTables reads the tables and reports on them.
const std::vector<std::string>& ContentChecker::TableNames() {
    static const std::vector<std::string> names = {
        "l_UiMessageCN",      "l_UiMessageEn",     "l_ErrorMessageCN",     "l_ErrorMessageEn",
        "l_SystemVariable",   "l_AreaConfig",      "l_PurchaseConfig",     "l_RoomConfig",
        "l_RoomLvlConfig",    "l_ReceptionConfig", "l_ReceptionLvlConfig", "l_RestConfig",
        "l_SpecialConfig",    "l_PrestigeConfig",  "l_CleanerConfig",      "l_CleanerLvlConfig",
        "l_LoaderConfig",     "l_LoaderLvlConfig", "l_AwardConfig",        "l_ShopConfig",
        "l_SignInConfig",     "l_SurveyConfig",    "l_TaskConfig",         "l_ADLevelProConfig",
        "l_ADPassCardConfig", "l_FundLevelConfig", "l_GrowthFundConfig",   "l_IncomeAdditionConfig",
        "l_LevelUpConfig",    "l_PassCardConfig",  "l_PersonPifuConfig",   "l_PersonPowerConfig",
    };
    return names;
}

ContentChecker::Report ContentChecker::Check(const std::filesystem::path& tablesFolder,
                                             const std::filesystem::path& scenesFolder) {
    Report report;
    // The context refers to this same report, so the Ok() tests below see what the rules add
    // through the context.
    CheckContext context{report, {}, {}};
    CheckManifest(tablesFolder, report);
    LoadTables(tablesFolder, context);
    // The rules below need every table parsed (a missing text cannot leave an earlier check's rows).
    if (!report.Ok()) return report;
    CheckTexts(context);
    CheckSystemVariables(context);
    CheckPlaceTables(context);
    CheckPrerequisiteReferences(context);
    // Runs only if the texts, variables, places and references have added no error, while the
    // offer rules after it run either way.
    if (report.Ok()) CheckProgress(context);
    CheckOfferTables(context);
    // The scenes folder is empty by default, and then the four scene checks are skipped and only
    // the tables are judged.
    if (!scenesFolder.empty()) CheckScenes(context, scenesFolder);
    if (!scenesFolder.empty()) CheckSceneGround(context, scenesFolder);
    if (!scenesFolder.empty()) CheckShopWindow(context, scenesFolder);
    if (!scenesFolder.empty()) CheckSprites(context, scenesFolder);
    return report;
}

std::set<std::string> ContentChecker::SpriteNames(const std::filesystem::path& tablesFolder,
                                                   const std::filesystem::path& scenesFolder) {
    // This report is dropped on return; a caller who needs to know whether the tables are sound
    // must call Check. LoadTables is called for its effect on the row classes, as UsedSpriteNames
    // receives only the scenes folder.
    Report report;
    CheckContext context{report, {}, {}};
    LoadTables(tablesFolder, context);
    return UsedSpriteNames(scenesFolder);
}

} // namespace Tools
