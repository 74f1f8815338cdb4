#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Config {

// One line of a header-keyed list: column name to the field's text, unchanged.
class CSVRow {
public:
    // The field of that column; a name the row does not hold throws TableError.
    const std::string& operator[](std::string_view name) const;
    bool TryGetValue(std::string_view name, std::string& value) const;
    // Adds one pair; a name already present throws TableError.
    void AddEntry(std::string name, std::string value);

private:
    const std::string* Find(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> entries_;
};

} // namespace Game::Config
