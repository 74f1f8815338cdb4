#include "data/tables/CSVReader.h"

#include <string>

#include "data/tables/TableError.h"
#include "data/tables/TableText.h"

namespace Game::Config {
namespace {

std::vector<std::string> NonEmptyLines(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != '\r') plain.push_back(c);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= plain.size()) {
        std::size_t end = plain.find('\n', start);
        if (end == std::string::npos) end = plain.size();
        if (end > start) lines.push_back(plain.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

CSVReader::CSVReader(std::string_view text) {
    // A leading UTF-8 byte-order mark is not part of the first column's name.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    const std::vector<std::string> lines = NonEmptyLines(text);
    if (lines.empty()) throw TableError("the list has no lines");
    std::vector<std::string_view> names;
    SplitTableFields(lines.front(), names);
    if (names.size() > MaxColumns)
        throw TableError("the list has more than " + std::to_string(MaxColumns) + " columns");
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (names[i] == names[j])
                throw TableError("the list names the column " + std::string(names[i]) + " twice");
    std::vector<std::string_view> fields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SplitTableFields(lines[i], fields);
        CSVRow& row = rows_.emplace_back();
        for (std::size_t column = 0; column < names.size() && column < fields.size(); ++column)
            row.AddEntry(std::string(names[column]), std::string(fields[column]));
    }
}

} // namespace Game::Config
