#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Tools {

// Proves a folder of table texts coherent: every table parses with its row class, ids are
// unique, levels groups, numbering, references and star targets fit together, and every
// hotel can be played from its first place to its level cap in every prestige stage. Given a
// scenes folder, the hotel scenes are checked against the tables too.
class ContentChecker {
public:
    struct Report {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        bool Ok() const { return errors.empty(); }
        void Error(std::string message) { errors.push_back(std::move(message)); }
        void Warning(std::string message) { warnings.push_back(std::move(message)); }
    };

    // The 32 tables the game loads, in the order l_TableInfo should list them.
    static const std::vector<std::string>& TableNames();

    static Report Check(const std::filesystem::path& tablesFolder, const std::filesystem::path& scenesFolder = {});
    // Every interface picture name the content uses (the scenes and window templates beside the
    // scenes folder, and the names built from the tables), each of which needs its authored picture.
    static std::set<std::string> SpriteNames(const std::filesystem::path& tablesFolder,
                                             const std::filesystem::path& scenesFolder);
};

} // namespace Tools
