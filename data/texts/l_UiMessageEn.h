#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"
#include "data/texts/UiTextDictionary.h"

namespace Game::Config {

// English UI texts by id (loaded, never selected).
class l_UiMessageEn : public l_Table<l_UiMessageEn> {
public:
    int Id = 0;
    std::string Text;

    static constexpr std::string_view TableName = "l_UiMessageEn";
    static std::span<const TableColumn<l_UiMessageEn>> Columns();

    // The id dictionary (DicTable), rebuilt from List by LoadDictionary after every table load.
    static const UiTextDictionary& DicTable() { return dicTable_; }
    // Throws TableError on a repeated id; the dictionary then keeps the last good build.
    static void LoadDictionary() { dicTable_.Rebuild(List(), TableName); }
    static void ResetDictionary() { dicTable_.Reset(); }

private:
    static inline UiTextDictionary dicTable_;
};

} // namespace Game::Config
