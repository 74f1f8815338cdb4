#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/StagedRows.h"
#include "data/tables/TableColumn.h"
#include "data/tables/TableError.h"
#include "data/tables/TableText.h"

namespace Game::Config {

// The shape every table row class shares (CRTP): a row class derives from l_Table<Row>,
// declares one public field per column and gives
//     static constexpr std::string_view TableName = "l_Something";
//     static std::span<const TableColumn<l_Something>> Columns();   // declared order
// Its rows live in the static List in file order. List holds no rows until the first
// successful parse; each successful parse replaces it in one assignment, a failed one
// leaves it untouched. Rows are read-only once parsed.
template <typename Row> class l_Table {
public:
    static const std::vector<Row>& List() { return rows_; }

    // Parses the whole text; on failure throws TableError and keeps the rows held before.
    static void LoadFromCSV(std::string_view text);
    // Parses the whole text into rows that replace List only when swapped in (throws as
    // LoadFromCSV does, with List untouched).
    static std::unique_ptr<StagedRows> Stage(std::string_view text);

    // Fills one row from the fields of its line, column by column in declared order.
    static void SetFieldValues(Row& row, std::span<const std::size_t> positions,
                               std::span<const std::string_view> fields, std::size_t lineNumber);

    // First row that matches, or null.
    template <typename Predicate> static const Row* First(Predicate matches) {
        for (const Row& row : rows_)
            if (matches(row)) return &row;
        return nullptr;
    }
    // Every row that matches, in table order.
    template <typename Predicate> static std::vector<const Row*> All(Predicate matches) {
        std::vector<const Row*> found;
        for (const Row& row : rows_)
            if (matches(row)) found.push_back(&row);
        return found;
    }
    static const Row* FindById(int id) {
        return First([id](const Row& row) { return row.Id == id; });
    }

    // Forgets every row (a fresh start for tests and tools).
    static void Clear() { rows_.clear(); }

private:
    class Staged final : public StagedRows {
    public:
        explicit Staged(std::vector<Row> rows) : rows(std::move(rows)) {}
        void Swap() override { rows_.swap(rows); }

    private:
        std::vector<Row> rows;
    };

    static std::vector<Row> ParseRows(std::string_view text);
    static std::vector<std::size_t> ColumnPositions(std::string_view header);

    static inline std::vector<Row> rows_;
};

template <typename Row> std::vector<std::size_t> l_Table<Row>::ColumnPositions(std::string_view header) {
    std::vector<std::string_view> names;
    SplitTableFields(header, names);
    std::vector<std::size_t> positions;
    for (const TableColumn<Row>& column : Row::Columns()) {
        // A name that occurs twice maps to its last position.
        std::size_t position = names.size();
        for (std::size_t i = names.size(); i-- > 0;) {
            if (names[i] == column.name) {
                position = i;
                break;
            }
        }
        if (position == names.size())
            throw TableError(std::string(Row::TableName) + ": the header lacks the column " +
                             std::string(column.name));
        positions.push_back(position);
    }
    return positions;
}

template <typename Row>
void l_Table<Row>::SetFieldValues(Row& row, std::span<const std::size_t> positions,
                                  std::span<const std::string_view> fields, std::size_t lineNumber) {
    const auto columns = Row::Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::size_t position = positions[i];
        if (position >= fields.size())
            throw TableError(std::string(Row::TableName) + " line " + std::to_string(lineNumber) +
                             ": no field for the column " + std::string(columns[i].name));
        if (!columns[i].convert(row, fields[position]))
            throw TableError(std::string(Row::TableName) + " line " + std::to_string(lineNumber) +
                             ": the column " + std::string(columns[i].name) + " cannot read \"" +
                             std::string(fields[position]) + "\"");
    }
}

template <typename Row> void l_Table<Row>::LoadFromCSV(std::string_view text) {
    rows_ = ParseRows(text);
}

template <typename Row> std::unique_ptr<StagedRows> l_Table<Row>::Stage(std::string_view text) {
    return std::make_unique<Staged>(ParseRows(text));
}

template <typename Row> std::vector<Row> l_Table<Row>::ParseRows(std::string_view text) {
    TableLineReader reader(text);
    const auto header = reader.Next();
    if (!header) throw TableError(std::string(Row::TableName) + ": the text is empty");
    const std::vector<std::size_t> positions = ColumnPositions(*header);

    std::vector<Row> rows;
    std::vector<std::string_view> fields;
    std::size_t lineNumber = 1;
    // The first empty line ends the table; a line of blanks is a row.
    for (auto line = reader.Next(); line && !line->empty(); line = reader.Next()) {
        ++lineNumber;
        SplitTableFields(*line, fields);
        Row& row = rows.emplace_back();
        SetFieldValues(row, positions, fields, lineNumber);
    }
    return rows;
}

} // namespace Game::Config
