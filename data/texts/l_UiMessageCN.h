#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"
#include "data/texts/UiTextDictionary.h"

namespace Game::Config {

// Chinese UI texts by UI_MESSAGE id.
class l_UiMessageCN : public l_Table<l_UiMessageCN> {
public:
    int Id = 0;
    std::string Text;

    static constexpr std::string_view TableName = "l_UiMessageCN";
    static std::span<const TableColumn<l_UiMessageCN>> Columns();

    // The id dictionary (DicTable), rebuilt from List by LoadDictionary after every table load.
    static const UiTextDictionary& DicTable() { return dicTable_; }
    // Throws TableError on a repeated id; the dictionary then keeps the last good build.
    static void LoadDictionary() { dicTable_.Rebuild(List(), TableName); }
    static void ResetDictionary() { dicTable_.Reset(); }

private:
    static inline UiTextDictionary dicTable_;
};

} // namespace Game::Config
