#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables/TableError.h"

namespace Game::Config {

// Id-to-text dictionary of a UI text table, rebuilt from its rows after every load.
// Absent until the first build; an empty table leaves it as it was; a repeated id fails the
// rebuild (TableError) and leaves it as it was.
class UiTextDictionary {
public:
    template <typename Row> void Rebuild(const std::vector<Row>& rows, std::string_view tableName) {
        if (rows.empty()) return;
        std::unordered_map<int, std::string> texts;
        texts.reserve(rows.size());
        for (const Row& row : rows) {
            if (!texts.emplace(row.Id, row.Text).second)
                throw TableError(std::string(tableName) + ": the id " + std::to_string(row.Id) +
                                 " occurs twice");
        }
        texts_ = std::move(texts);
    }

    bool Exists() const { return texts_.has_value(); }
    // The text of the id, or null when the dictionary is absent or lacks the id.
    const std::string* Find(int id) const;
    void Reset() { texts_.reset(); }

private:
    std::optional<std::unordered_map<int, std::string>> texts_;
};

} // namespace Game::Config
