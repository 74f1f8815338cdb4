/*
 * Cuts a table text into lines and a line into fields without copying. The results are views into
 * the caller's text, which must outlive them.
 */
#include "data/tables/TableText.h"

namespace Game::Config {

TableLineReader::TableLineReader(std::string_view text) : rest_(text) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
    // An empty text, or one holding just the byte-order mark, gives no line at all.
    finished_ = rest_.empty();
}

std::optional<std::string_view> TableLineReader::Next() {
    if (finished_) return std::nullopt;
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        finished_ = true;
        return rest_;
    }
    const std::string_view line = rest_.substr(0, end);
    std::size_t next = end + 1;
    // Taking "\r\n" as one line end avoids an extra empty line after each row.
    if (rest_[end] == '\r' && next < rest_.size() && rest_[next] == '\n') ++next;
    rest_.remove_prefix(next);
    // A text that ends with a line end has no further (empty) line.
    finished_ = rest_.empty();
    return line;
}

void SplitTableFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The rest after the last comma is a field too, so an empty line gives one empty field.
    fields.push_back(line.substr(start));
}

} // namespace Game::Config
