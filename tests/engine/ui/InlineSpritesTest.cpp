/*
 * Checks how text with inline sprite tags is split into runs of text and sprites, and how the
 * plain text and the sprite names are drawn from it.
 */
#include "engine/ui/InlineSprites.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Engine {
namespace {

struct SplitCase {
    const char* text;
    std::vector<TextRun> runs;
};

// Readable case names in the test list.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.text;
}

// Compares all three fields, so a text run must carry sprite index 0 to match. It lives in an
// unnamed namespace, where gtest's own templates would not find it by argument lookup; hence the
// test writes == itself inside EXPECT_TRUE.
bool operator==(const TextRun& a, const TextRun& b) {
    return a.isSprite == b.isSprite && a.text == b.text && a.spriteIndex == b.spriteIndex;
}

class InlineSpritesSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(InlineSpritesSplit, RunsInOrder) {
    auto runs = InlineSprites::Split(GetParam().text);
    // Fatal, because the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(runs[i] == GetParam().runs[i]) << runs[i].text;
    }
}

// Empty text gives no run at all, and two tags side by side have no empty run between them. A tag
// without an index means index 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, InlineSpritesSplit,
    ::testing::Values(
        SplitCase{"", {}}, SplitCase{"plain", {{false, "plain", 0}}},
        SplitCase{"<sprite=\"CashIcon1\" index=0> 1.2千", {{true, "CashIcon1", 0}, {false, " 1.2千", 0}}},
        SplitCase{"等级<sprite=\"PassIcon\" index=3>+5",
                  {{false, "等级", 0}, {true, "PassIcon", 3}, {false, "+5", 0}}},
        SplitCase{"<sprite=\"A\" index=0><sprite=\"B\" index=0>", {{true, "A", 0}, {true, "B", 0}}},
        SplitCase{"<sprite=\"Dui\">", {{true, "Dui", 0}}},
        // Not whole tags: kept as the text they are.
        SplitCase{"a<b", {{false, "a<b", 0}}},
        SplitCase{"<sprite=\"\" index=0>", {{false, "<sprite=\"\" index=0>", 0}}},
        SplitCase{"<sprite=\"X\" index=z>", {{false, "<sprite=\"X\" index=z>", 0}}},
        SplitCase{"<sprite=\"X\" index=0", {{false, "<sprite=\"X\" index=0", 0}}}));

TEST(InlineSprites, PlainTextAndNames) {
    const char* text = "<sprite=\"GoldIcon\" index=0>x3 <sprite=\"Adv\" index=0>";
    // The space after "x3" survives: only the tags are cut out, with no trimming.
    EXPECT_EQ(InlineSprites::PlainText(text), "x3 ");
    EXPECT_EQ(InlineSprites::SpriteNames(text), (std::vector<std::string>{"GoldIcon", "Adv"}));
}

} // namespace
} // namespace Engine
