/*
 * Looks up tables and fields for the content rules, which share this context, and puts errors into
 * its report under the table name and Id.
 */
#include "tools/tablecheck/CheckContext.h"

#include <algorithm>

#include "data/tables/FieldConversion.h"

namespace Tools {

// A table counts as present through either route: read as text or parsed by its row class.
bool CheckContext::Has(const std::string& table) const {
    return generic.count(table) > 0 || std::find(parsed.begin(), parsed.end(), table) != parsed.end();
}

const std::vector<Game::Config::CSVRow>* CheckContext::Rows(const std::string& table) const {
    const auto found = generic.find(table);
    return found == generic.end() ? nullptr : &found->second;
}

// An absent column and a field that is no integer end in the same error, so callers need only skip
// an empty result.
std::optional<int> CheckContext::Int(const std::string& table, const Game::Config::CSVRow& row,
                                     const std::string& column) {
    std::string field;
    int value = 0;
    if (!row.TryGetValue(column, field) || !Game::Config::TryParseTableInt(field, value)) {
        std::string id;
        row.TryGetValue("Id", id);
        report.Error(table + " Id " + id + ": " + column + " \"" + field + "\" is not an integer");
        return std::nullopt;
    }
    return value;
}

std::string CheckContext::Text(const Game::Config::CSVRow& row, const std::string& column) const {
    std::string field;
    row.TryGetValue(column, field);
    return field;
}

void CheckContext::Error(const std::string& table, int id, const std::string& message) {
    report.Error(table + " Id " + std::to_string(id) + ": " + message);
}

} // namespace Tools
