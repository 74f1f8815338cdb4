/*
 * Checks the text helpers of StringUtil against literal inputs and exact results, without state
 * shared between tests.
 */
#include "framework/core/StringUtil.h"

#include <gtest/gtest.h>

namespace {

using Utilities::StringUtil;
using Parts = std::vector<std::string>;

TEST(UtilitiesStringUtilTest, SplitKeepsEmptyParts) {
    EXPECT_EQ(StringUtil::Split("a;;b", ";"), (Parts{"a", "", "b"}));
    // The separator matches as a whole string, and one at the very end leaves an empty last part.
    EXPECT_EQ(StringUtil::Split("a<>b<>", "<>"), (Parts{"a", "b", ""}));
    EXPECT_EQ(StringUtil::Split("", ";"), (Parts{""}));
    // An empty separator splits nothing, so the text comes back as a single part.
    EXPECT_EQ(StringUtil::Split("abc", ""), (Parts{"abc"}));
}

TEST(UtilitiesStringUtilTest, SplitStringByMaxCharsCountsCharacters) {
    struct Case {
        const char* text;
        int max;
        const char* expected;
    };
    // The limit counts characters, not bytes, and the added dots are not part of it. The
    // five-character name cut at 3 keeps three whole characters plus "...", while "exactly" fits
    // its limit of 7 and gets no dots.
    const Case cases[] = {
        {"short", 10, "short"},         {"exactly", 7, "exactly"}, {"longer text", 6, "longer..."},
        {"客栈老板娘", 3, "客栈老..."}, {"客栈", 2, "客栈"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::SplitStringByMaxChars(c.text, c.max), c.expected) << c.text;
}

TEST(UtilitiesStringUtilTest, SplitStringByStartEndTable) {
    struct Case {
        const char* text;
        const char* start;
        const char* end;
        const char* expected;
    };
    // The last start marker wins: "a[b]c[d]e" gives "d", not "b". An empty end marker takes the
    // rest of the text, and without a start marker the text returns whole.
    const Case cases[] = {
        {"a[b]c[d]e", "[", "]", "d"},
        {"no markers", "[", "]", "no markers"},
        {"path/to/file.txt", "/", ".", "file"},
        {"x=1;y=2", "=", "", "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::SplitStringByStartEnd(c.text, c.start, c.end), c.expected) << c.text;
    }
}

TEST(UtilitiesStringUtilTest, CaseAndTags) {
    // Uppercasing the first letter also lowers the rest, while the lowercase helper below leaves
    // the rest alone.
    EXPECT_EQ(StringUtil::UppercaseFirstLetter("hELLO"), "Hello");
    EXPECT_EQ(StringUtil::UppercaseFirstLetter(""), "");
    EXPECT_EQ(StringUtil::LowercaseFirstLetter("HELLO"), "hELLO");
    EXPECT_EQ(StringUtil::LowercaseFirstLetter("客栈"), "客栈");
    EXPECT_EQ(StringUtil::ReplaceHtmlTags("<color=red>钱</color>"), "〈color=red〉钱〈/color〉");
    EXPECT_EQ(StringUtil::Concat({"a", "", "bc"}), "abc");
}

TEST(UtilitiesStringUtilTest, PrepareTextForBubbleTable) {
    struct Case {
        const char* text;
        int lines;
        int length;
        const char* expected;
    };
    // Lines break at a space where they can, and the dots count towards the last line: "brown f"
    // is 7 characters, plus 3 makes the limit of 10. A word longer than a line is cut at the
    // limit.
    const Case cases[] = {
        {"fits on one", 2, 20, "fits on one"},
        {"the quick brown fox", 2, 10, "the quick\nbrown fox"},
        {"the quick brown fox jumps", 2, 10, "the quick\nbrown f..."},
        {"abcdefghijklmno", 3, 5, "abcde\nfghij\nklmno"},
        {"abcdefghijklmnop", 3, 5, "abcde\nfghij\nkl..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::PrepareTextForBubble(c.text, c.lines, c.length, "..."), c.expected) << c.text;
    }
}

} // namespace
