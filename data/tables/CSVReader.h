#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "data/tables/CSVRow.h"

namespace Game::Config {

// The header-keyed reader of the three table-information lists. Unlike the table format:
// carriage returns are dropped, every empty line is skipped (none ends the list), a short
// line lacks its last columns, and fields are kept exactly as written ("{comma}" stays).
// A text without any non-empty line, or a header naming a column twice or more than
// MaxColumns columns, throws TableError. A leading byte-order mark is skipped.
class CSVReader {
public:
    static constexpr std::size_t MaxColumns = 64;

    explicit CSVReader(std::string_view text);
    const std::vector<CSVRow>& Rows() const { return rows_; }

private:
    std::vector<CSVRow> rows_;
};

} // namespace Game::Config
