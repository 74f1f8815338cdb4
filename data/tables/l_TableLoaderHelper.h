#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/tables/StagedRows.h"

namespace Game::Config {

// The parse registry: one entry per table, named "LoadFromCSV_" + the row class name.
// An entry runs that row class's LoadFromCSV with the table's text; a TableError passes
// through to the caller. The loader finds an entry by the table name (the entry name less
// its prefix). To add a table, add its one line to the list in l_TableLoaderHelper.cpp.
class l_TableLoaderHelper {
public:
    using LoadFunction = void (*)(std::string_view text);
    using StageFunction = std::unique_ptr<StagedRows> (*)(std::string_view text);
    struct Entry {
        std::string name;
        LoadFunction load;
        StageFunction stage; // the same parse, installed later (see StagedRows)
    };

    static constexpr std::string_view Prefix = "LoadFromCSV_";

    static std::span<const Entry> Entries();
    // The entry for a table name ("l_RoomConfig"), or null when no row class parses it.
    static const Entry* Find(std::string_view tableName);
};

} // namespace Game::Config
