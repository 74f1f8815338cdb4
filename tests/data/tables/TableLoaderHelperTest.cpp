/*
 * Checks the registry that ties a table name to the parse of its row class: entry names are a
 * fixed prefix plus the table name, lookups take the bare table name, and running an entry
 * replaces or keeps the static rows.
 */
#include <gtest/gtest.h>

#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_TableLoaderHelper.h"

namespace {

using Game::Config::l_RoomConfig;
using Game::Config::l_TableLoaderHelper;

TEST(TableLoaderHelper, EveryEntryIsNamedAfterItsRowClass) {
    for (const auto& entry : l_TableLoaderHelper::Entries()) {
        EXPECT_TRUE(entry.name.starts_with("LoadFromCSV_l_")) << entry.name;
        // The prefix "LoadFromCSV_" is 12 characters, so "LoadFromCSV_l_RoomConfig" leaves
        // "l_RoomConfig". Comparing addresses also catches two entries that share one table name.
        EXPECT_EQ(l_TableLoaderHelper::Find(entry.name.substr(12)), &entry);
    }
}

TEST(TableLoaderHelper, FindsByTableNameOnly) {
    EXPECT_NE(l_TableLoaderHelper::Find("l_RoomConfig"), nullptr);
    EXPECT_EQ(l_TableLoaderHelper::Find("LoadFromCSV_l_RoomConfig"), nullptr);
    EXPECT_EQ(l_TableLoaderHelper::Find("l_NoSuchConfig"), nullptr);
    EXPECT_EQ(l_TableLoaderHelper::Find("l_roomconfig"), nullptr);
}

TEST(TableLoaderHelper, EntryRunsTheRowClassParse) {
    l_TableLoaderHelper::Find("l_RoomConfig")
        ->load("Id,Hotel,Area,PrestigeLv,Number,PricePurchase,RoomLvlConfig,Type,StayDuration,IsTween\n"
               "7,1,1,1,2,50,102,Room,12,2");
    ASSERT_EQ(l_RoomConfig::List().size(), 1u);
    EXPECT_EQ(l_RoomConfig::List()[0].Number, 2);
    EXPECT_TRUE(l_RoomConfig::List()[0].IsTween);
    EXPECT_THROW(l_TableLoaderHelper::Find("l_RoomConfig")->load(""), Game::Config::TableError);
    EXPECT_EQ(l_RoomConfig::List().size(), 1u);
    l_RoomConfig::Clear();
}

} // namespace
