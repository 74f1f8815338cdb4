#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Game::Config {

// Reads a table text line by line: a line ends at "\n", "\r" or "\r\n"; the last
// line needs no line end. A leading UTF-8 byte-order mark is skipped (the tables are UTF-8).
class TableLineReader {
public:
    explicit TableLineReader(std::string_view text);
    // The next line without its line end, or nothing at the end of the text.
    std::optional<std::string_view> Next();

private:
    std::string_view rest_;
    bool finished_ = false;
};

// Splits at every ",", keeping empty fields: "a,,b" gives three fields.
void SplitTableFields(std::string_view line, std::vector<std::string_view>& fields);

} // namespace Game::Config
