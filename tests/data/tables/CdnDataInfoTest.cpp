/*
 * Checks that the version list is read from XML into entries that can be searched by version, and
 * that unusable text raises an XmlError instead of giving an empty list.
 */
#include "data/tables/CdnDataInfo.h"
#include "platform/cdn/XmlLoader.h"

#include <gtest/gtest.h>

namespace {

TEST(CdnDataInfo, ReadsEntriesInOrderAndTheFirstMatchWins) {
    const auto info = XmlLoader::Deserialize<CdnDataInfo>(R"(<?xml version="1.0"?>
<CdnDataInfo>
  <GameInfo Version="1.0.0" Table="12"/>
  <Other Version="1.0.0" Table="99"/>
  <GameInfo Version="1.0.0" Table="13" Patch="2"/>
  <GameInfo Version="1.0.1" Patch="" Migration="China"/>
</CdnDataInfo>)");
    ASSERT_EQ(info.GameInfos.size(), 3u);
    // Two entries share this version. The second one's Patch must not be merged into the first,
    // hence the check for an absent Patch.
    const GameInfoData* first = info.Find("1.0.0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Table, "12");
    EXPECT_FALSE(first->Patch.has_value());
    EXPECT_FALSE(first->Migration.has_value());
    const GameInfoData* second = info.Find("1.0.1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Patch, ""); // present but empty is kept apart from absent
    // Versions are compared as whole strings, so neither a prefix nor a trailing space matches.
    EXPECT_EQ(info.Find("1.0"), nullptr);
    EXPECT_EQ(info.Find("1.0.0 "), nullptr);
}

TEST(CdnDataInfo, RejectsTextThatIsNotTheGameInformationFile) {
    // In turn: no text, an unclosed root, a wrong root around a valid entry, and no XML.
    for (const char* text : {"", "<CdnDataInfo>", "<Other><GameInfo Version=\"1\"/></Other>", "plain text"}) {
        EXPECT_THROW(XmlLoader::Deserialize<CdnDataInfo>(text), XmlError) << text;
    }
}

} // namespace
