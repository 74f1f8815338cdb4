/*
 * Turns rows that hold a value as text plus a type name into typed values. ReadValue looks in a
 * cache first, and otherwise finds the row, converts it and stores the result; GetData then adapts
 * that value to the type its caller asks for. Conversion problems surface as TableError naming the
 * code.
 */
#include "data/tables/l_SystemVariable.h"

#include <cmath>
#include <unordered_map>

#include "data/tables/FieldConversion.h"

namespace Game::Config {
namespace {

// Holds converted values rather than row pointers, so entries stay valid when the table's rows are
// replaced.
std::unordered_map<int, l_SystemVariable::Value>& Cache() {
    static std::unordered_map<int, l_SystemVariable::Value> cache;
    return cache;
}

// Being noreturn, it lets Convert end without a return value and lets callers go on as if their
// check had passed.
[[noreturn]] void Fail(int idNum, const std::string& why) {
    throw TableError("l_SystemVariable code " + std::to_string(idNum) + ": " + why);
}

l_SystemVariable::Value Convert(const l_SystemVariable& row) {
    // Blanks around the type name are ignored, but a string's Data is returned exactly as stored,
    // blanks included.
    const std::string_view type = TrimBlanks(row.Type);
    if (type == "System.Int32" || type == "int") {
        int value = 0;
        if (!TryParseTableInt(row.Data, value)) Fail(row.Id, "\"" + row.Data + "\" is not an integer");
        return value;
    }
    if (type == "System.Single" || type == "float") {
        float value = 0;
        if (!TryParseTableFloat(row.Data, value)) Fail(row.Id, "\"" + row.Data + "\" is not a number");
        return value;
    }
    if (type == "System.String" || type == "string") return row.Data;
    Fail(row.Id, "unknown type \"" + row.Type + "\"");
}

} // namespace

std::span<const TableColumn<l_SystemVariable>> l_SystemVariable::Columns() {
    static const TableColumn<l_SystemVariable> columns[] = {
        Column<&l_SystemVariable::Id>("Id"),
        Column<&l_SystemVariable::Data>("Data"),
        Column<&l_SystemVariable::Type>("Type"),
        Column<&l_SystemVariable::Desc>("Desc"),
    };
    return columns;
}

l_SystemVariable::Value l_SystemVariable::ReadValue(int idNum) {
    auto& cache = Cache();
    if (const auto cached = cache.find(idNum); cached != cache.end()) return cached->second;
    const l_SystemVariable* row = FindById(idNum);
    if (!row) Fail(idNum, "no such row");
    // Convert runs before anything is stored, so a row that fails leaves no entry and the next
    // read tries it again.
    return cache.emplace(idNum, Convert(*row)).first->second;
}

void l_SystemVariable::ClearCache() {
    Cache().clear();
}

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4. A text value is parsed now, so a
// string row can still fail here after ReadValue accepted it.
int l_SystemVariable::ToInt(const Value& value, int idNum) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    // A fraction asked as an integer rounds to the nearest, halves to even.
    if (const float* fraction = std::get_if<float>(&value))
        return static_cast<int>(std::nearbyint(*fraction));
    int number = 0;
    if (!TryParseTableInt(std::get<std::string>(value), number))
        Fail(idNum, "\"" + std::get<std::string>(value) + "\" is not an integer");
    return number;
}

float l_SystemVariable::ToFloat(const Value& value, int idNum) {
    if (const float* fraction = std::get_if<float>(&value)) return *fraction;
    if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
    float fraction = 0;
    if (!TryParseTableFloat(std::get<std::string>(value), fraction))
        Fail(idNum, "\"" + std::get<std::string>(value) + "\" is not a number");
    return fraction;
}

std::string l_SystemVariable::ToText(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* fraction = std::get_if<float>(&value)) return FormatTableFloat(*fraction);
    return std::get<std::string>(value);
}

} // namespace Game::Config
