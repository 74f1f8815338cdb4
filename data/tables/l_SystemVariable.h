#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "data/tables/l_Table.h"

namespace Game::Config {

// Overrides of the tuning values: one row per code, the value as text with its type's name.
class l_SystemVariable : public l_Table<l_SystemVariable> {
public:
    int Id = 0;
    std::string Data;
    std::string Type;
    std::string Desc;

    static constexpr std::string_view TableName = "l_SystemVariable";
    static std::span<const TableColumn<l_SystemVariable>> Columns();

    // The value of the row with that code, converted to int, float or std::string. The first
    // read of a code converts its row by the row's Type and caches the value for the run; later
    // reads (also after a new table load) use the cache. A missing row, a Type that names no
    // known type or a Data text that does not convert throws TableError.
    template <typename T> static T GetData(int idNum);

    // Type names the Type column may hold: "System.Int32"/"int", "System.Single"/"float",
    // "System.String"/"string".
    using Value = std::variant<int, float, std::string>;
    static Value ReadValue(int idNum);
    // Forgets every cached value (tests only; the game never clears it).
    static void ClearCache();

private:
    static int ToInt(const Value& value, int idNum);
    static float ToFloat(const Value& value, int idNum);
    static std::string ToText(const Value& value);
};

template <typename T> T l_SystemVariable::GetData(int idNum) {
    const Value value = ReadValue(idNum);
    if constexpr (std::is_same_v<T, int>)
        return ToInt(value, idNum);
    else if constexpr (std::is_same_v<T, float>)
        return ToFloat(value, idNum);
    else {
        static_assert(std::is_same_v<T, std::string>, "a system variable is an int, a float or a text");
        return ToText(value);
    }
}

} // namespace Game::Config
