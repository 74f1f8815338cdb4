// Outside JSON is measured before it is parsed: too deep or too large is refused with a reason,
// whatever brackets hide inside texts.
#include "engine/json/JsonLimits.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

using Engine::JsonLimits::Limits;

// Nested(2, '[', ']') is "[[]]": the text holds twice as many bytes as levels, which the size rows
// count on.
std::string Nested(int depth, char open, char close) {
    return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

struct ShapeCase {
    const char* name;
    std::string text;
    Limits limits;
    const char* reason; // empty: the text fits
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class JsonShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(JsonShapeTest, IsMeasuredBeforeParsing) {
    const ShapeCase& c = GetParam();
    // Exceeded only measures the text. Parse must come to the same verdict by itself and pass on
    // the same words, which the last check compares.
    const auto exceeded = Engine::JsonLimits::Exceeded(c.text, c.limits);
    std::string why;
    const auto parsed = Engine::JsonLimits::Parse<nlohmann::json>(c.text, c.limits, why);
    if (std::string(c.reason).empty()) {
        EXPECT_FALSE(exceeded) << *exceeded;
        EXPECT_TRUE(parsed) << why;
        // A text that fits has no reason to compare, and reading the empty optional below would be
        // undefined.
        return;
    }
    ASSERT_TRUE(exceeded);
    EXPECT_NE(exceeded->find(c.reason), std::string::npos) << *exceeded;
    EXPECT_FALSE(parsed);
    EXPECT_EQ(why, *exceeded);
}

// 1000 bytes and 4 levels, in that order.
const Limits kSmall{1000, 4};

// The 200,000 arrays break both limits, yet the size is what gets reported. Brackets inside a text
// do not count, even after an escaped quote; but in "\\" the backslash itself is escaped, so the
// next quote ends the text and the four arrays after it, inside the outer one, make level 5. For
// the size, 998 blanks and two brackets are 1000 bytes, one over, while 997 blanks make exactly
// 999 and pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonShapeTest,
    testing::Values(ShapeCase{"HundredThousandNestedArrays", Nested(100'000, '[', ']'),
                              Engine::JsonLimits::kSettings, "nests deeper than 16 levels"},
                    ShapeCase{"TwoHundredThousandNestedArraysPastTheSize", Nested(200'000, '[', ']'),
                              Engine::JsonLimits::kSettings, "holds 400000 bytes"},
                    ShapeCase{"ThreeHundredThousandArraysInACatalog",
                              "{\"bundles\": " + Nested(300'000, '[', ']') + "}", Engine::JsonLimits::kCatalog,
                              "nests deeper than 16 levels"},
                    ShapeCase{"DeepObjects", "{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":1}}}}}", kSmall,
                              "nests deeper than 4 levels"},
                    ShapeCase{"AtTheDepthLimit", "[[[[1]]]]", kSmall, ""},
                    ShapeCase{"BracketsInTextsDoNotNest", "[\"[[[[[[{{{{\", \"\\\"[[[[[\"]", kSmall, ""},
                    ShapeCase{"EscapedBackslashEndsTheText", "[\"\\\\\", [[[[1]]]]]", kSmall,
                              "nests deeper than 4 levels"},
                    ShapeCase{"OneByteTooLarge", "[" + std::string(998, ' ') + "]", Limits{999, 4},
                              "holds 1000 bytes, more than the 999 allowed"},
                    ShapeCase{"AtTheSizeLimit", "[" + std::string(997, ' ') + "]", Limits{999, 4}, ""}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(JsonLimitsTest, TextThatIsNoJsonFitsButDoesNotParse) {
    std::string why;
    // The text is short and shallow, so it passes the measuring and fails only in the parser. That
    // failure has to come back as an empty result with a reason, not as an exception.
    EXPECT_FALSE(Engine::JsonLimits::Parse<nlohmann::json>("{\"a\": ", kSmall, why));
    EXPECT_EQ(why, "it is no valid JSON");
}

TEST(JsonLimitsTest, TheShippedScenesFitTheSceneLimits) {
    // The deepest shipped scene nests 26 levels and the largest holds 2.6 MB: far inside.
    EXPECT_GE(Engine::JsonLimits::kScene.maxDepth, 64);
    // 8 << 20 is 8,388,608 bytes, about three times the largest scene. The test reads no scene
    // itself, so the figures above must be checked by hand when scenes grow.
    EXPECT_GE(Engine::JsonLimits::kScene.maxBytes, std::size_t{8} << 20);
}

} // namespace
