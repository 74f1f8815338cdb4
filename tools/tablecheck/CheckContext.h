#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/tables/CSVRow.h"
#include "tools/tablecheck/ContentChecker.h"

namespace Tools {

// What the rules share: the report and every table text read header-keyed (fields as text),
// so rules on tables whose row classes live elsewhere read the texts directly.
struct CheckContext {
    ContentChecker::Report& report;
    std::map<std::string, std::vector<Game::Config::CSVRow>> generic; // every table text, header-keyed
    std::vector<std::string> parsed;                                  // tables parsed by their row class

    bool Has(const std::string& table) const;
    // The generic rows of a table, or null when the folder has no text for it.
    const std::vector<Game::Config::CSVRow>* Rows(const std::string& table) const;
    // An integer field of a generic row; nothing (and an error) when absent or not a number.
    std::optional<int> Int(const std::string& table, const Game::Config::CSVRow& row,
                           const std::string& column);
    std::string Text(const Game::Config::CSVRow& row, const std::string& column) const;
    // "table Id n: message"
    void Error(const std::string& table, int id, const std::string& message);
};

// The interface picture names the content uses (SpriteRules.cpp), read after the tables loaded.
std::set<std::string> UsedSpriteNames(const std::filesystem::path& scenesFolder);

// The rule groups, each adds to the report.
void CheckPlaceTables(CheckContext& context);
void CheckPrerequisiteReferences(CheckContext& context);
void CheckProgress(CheckContext& context);
void CheckOfferTables(CheckContext& context);
void CheckScenes(CheckContext& context, const std::filesystem::path& scenesFolder);
// Pads on spots of their own and queues on drawn, walkable ground, in every hotel scene.
void CheckSceneGround(CheckContext& context, const std::filesystem::path& scenesFolder);
void CheckShopWindow(CheckContext& context, const std::filesystem::path& scenesFolder);
void CheckSprites(CheckContext& context, const std::filesystem::path& scenesFolder);

} // namespace Tools
