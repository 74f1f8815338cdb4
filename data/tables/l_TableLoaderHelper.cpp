/*
 * Builds a fixed registry that pairs a prefixed table name with the two parse functions of its row
 * class. EntryOf makes one entry from a row class, AllEntries gathers the entries into a single
 * vector the first time it is needed, and Entries and Find both read that vector. Nothing changes
 * it afterwards, so lookups need no set-up call and no particular order.
 */
#include "data/tables/l_TableLoaderHelper.h"

#include <vector>

#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_PurchaseConfig.h"
#include "data/tables/l_ReceptionConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "data/tables/l_RestConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/l_SpecialConfig.h"
#include "data/tables/l_SystemVariable.h"
#include "data/tables/progression/l_ADLevelProConfig.h"
#include "data/tables/progression/l_ADPassCardConfig.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "data/tables/progression/l_IncomeAdditionConfig.h"
#include "data/tables/progression/l_LevelUpConfig.h"
#include "data/tables/progression/l_PassCardConfig.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "data/tables/progression/l_SignInConfig.h"
#include "data/tables/progression/l_SurveyConfig.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "data/texts/l_ErrorMessageCN.h"
#include "data/texts/l_ErrorMessageEn.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"

namespace Game::Config {
namespace {

// Row must offer a static TableName plus static LoadFromCSV and Stage functions that convert to
// LoadFunction and StageFunction; otherwise its line in the list does not compile. For
// l_ADLevelProConfig the name becomes "LoadFromCSV_l_ADLevelProConfig".
template <typename Row> l_TableLoaderHelper::Entry EntryOf() {
    return {std::string(l_TableLoaderHelper::Prefix) + std::string(Row::TableName), &Row::LoadFromCSV, &Row::Stage};
}

// Listed explicitly, not self-registered: the game is a static library, and a row class
// that only registered itself from a static initialiser could be dropped by the linker.
const std::vector<l_TableLoaderHelper::Entry>& AllEntries() {
    // Built on the first call, with the language guarding that construction against concurrent
    // callers, and const from then on. The vector therefore never reallocates, which keeps the
    // spans and Entry pointers handed out below valid.
    static const std::vector<l_TableLoaderHelper::Entry> entries = {
        // clang-format off
        EntryOf<l_SystemVariable>(),
        EntryOf<l_UiMessageCN>(),
        EntryOf<l_UiMessageEn>(),
        EntryOf<l_ErrorMessageCN>(),
        EntryOf<l_ErrorMessageEn>(),
        EntryOf<l_CleanerConfig>(),
        EntryOf<l_CleanerLvlConfig>(),
        EntryOf<l_LoaderConfig>(),
        EntryOf<l_LoaderLvlConfig>(),
        EntryOf<l_AreaConfig>(),
        EntryOf<l_PurchaseConfig>(),
        EntryOf<l_RoomConfig>(),
        EntryOf<l_RoomLvlConfig>(),
        EntryOf<l_ReceptionConfig>(),
        EntryOf<l_ReceptionLvlConfig>(),
        EntryOf<l_RestConfig>(),
        EntryOf<l_SpecialConfig>(),
        EntryOf<l_PrestigeConfig>(),
        EntryOf<l_AwardConfig>(),
        EntryOf<l_ShopConfig>(),
        EntryOf<l_SignInConfig>(),
        EntryOf<l_SurveyConfig>(),
        EntryOf<l_TaskConfig>(),
        EntryOf<l_ADLevelProConfig>(),
        EntryOf<l_ADPassCardConfig>(),
        EntryOf<l_PassCardConfig>(),
        EntryOf<l_FundLevelConfig>(),
        EntryOf<l_GrowthFundConfig>(),
        EntryOf<l_IncomeAdditionConfig>(),
        EntryOf<l_LevelUpConfig>(),
        EntryOf<l_PersonPifuConfig>(),
        EntryOf<l_PersonPowerConfig>(),
        // clang-format on
    };
    return entries;
}

} // namespace

// A view over the shared vector in list order; no entry is copied.
std::span<const l_TableLoaderHelper::Entry> l_TableLoaderHelper::Entries() {
    return AllEntries();
}

const l_TableLoaderHelper::Entry* l_TableLoaderHelper::Find(std::string_view tableName) {
    for (const Entry& entry : AllEntries()) {
        // Equal length makes the match exact and keeps the substr position in range. The prefix
        // has 12 characters, so "l_ADLevelProConfig" with 18 can only match a 30-character entry.
        // Going through a string_view avoids allocating a string for each entry compared.
        if (entry.name.size() == Prefix.size() + tableName.size() && entry.name.starts_with(Prefix) &&
            std::string_view(entry.name).substr(Prefix.size()) == tableName)
            return &entry;
    }
    // An unlisted name ends here, so a caller has to test the pointer before using load or stage.
    return nullptr;
}

} // namespace Game::Config
