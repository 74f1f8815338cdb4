#include "data/tables/CSVRow.h"

#include "data/tables/TableError.h"

namespace Game::Config {

const std::string* CSVRow::Find(std::string_view name) const {
    for (const auto& [key, value] : entries_)
        if (key == name) return &value;
    return nullptr;
}

const std::string& CSVRow::operator[](std::string_view name) const {
    if (const std::string* value = Find(name)) return *value;
    throw TableError("the list has no column " + std::string(name));
}

bool CSVRow::TryGetValue(std::string_view name, std::string& value) const {
    const std::string* found = Find(name);
    if (!found) return false;
    value = *found;
    return true;
}

void CSVRow::AddEntry(std::string name, std::string value) {
    if (Find(name)) throw TableError("the list names the column " + name + " twice");
    entries_.emplace_back(std::move(name), std::move(value));
}

} // namespace Game::Config
