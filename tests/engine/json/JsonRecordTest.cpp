/*
 * Checks how Engine::JsonRecord turns records into JSON and back, using a nested Inner and an
 * Outer that holds numbers, text, an enum, lists and other records. Each record names its members
 * in a static JsonFields tuple, and that tuple ties a JSON name to a member pointer for both
 * directions. Values leave either as a tree through ToJson or as text through Dump, and return
 * through ParseRecord. The cases then pin what absent, null, mistyped and malformed input does to
 * the result.
 */
#include "engine/json/JsonRecord.h"

#include <ostream>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Engine::JsonRecord::Field;
using Engine::JsonRecord::Value;

// Blue skips to 7, so writing the position in the list (2) instead of the underlying value would
// show up.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

// The defaults are neither zero nor empty, so a member the reader left alone can be told from one
// it cleared.
struct Inner {
    int count = 5;
    std::string label = "inner";
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("count", &Inner::count), Field("label", &Inner::label));
    }
};

// The names are deliberately out of alphabetical order: with zeta before alpha, a writer that
// sorted its keys would fail the order test.
struct Outer {
    std::string zeta = "z";
    int alpha = 1;
    float ratio = 0.5f;
    bool flag = true;
    Colour colour = Colour::Green;
    std::vector<int> numbers{1};
    std::vector<float> fractions;
    Inner inner;
    std::deque<Inner> inners;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("zeta", &Outer::zeta), Field("alpha", &Outer::alpha),
                               Field("ratio", &Outer::ratio), Field("flag", &Outer::flag),
                               Field("colour", &Outer::colour), Field("numbers", &Outer::numbers),
                               Field("fractions", &Outer::fractions), Field("inner", &Outer::inner),
                               Field("inners", &Outer::inners));
    }
};

TEST(JsonRecord, WritesMembersInDeclaredOrderWithEnumsAsIntegers) {
    Outer value;
    value.colour = Colour::Blue;
    value.fractions = {0.1f, 2.5f};
    value.inners.push_back(Inner{9, "x"});
    // Compares text, since the order of members is part of what is checked. It also pins float
    // formatting: 0.1f widened to double would print as 0.10000000149011612, while 0.1 is
    // expected.
    EXPECT_EQ(
        Engine::JsonRecord::ToJson(value).dump(),
        R"({"zeta":"z","alpha":1,"ratio":0.5,"flag":true,"colour":7,"numbers":[1],"fractions":[0.1,2.5],)"
        R"("inner":{"count":5,"label":"inner"},"inners":[{"count":9,"label":"x"}]})");
}

TEST(JsonRecord, RoundTripGivesEqualMembers) {
    Outer value;
    value.zeta = "中文, \"quoted\"";
    // The smallest int, spelled as a sum because 2147483648 does not fit an int before the minus
    // sign is applied.
    value.alpha = -2147483647 - 1;
    value.ratio = 0.3333333f;
    value.flag = false;
    value.colour = Colour::Red;
    // Outer starts with numbers = {1}, so an empty JSON list has to replace the default rather
    // than be skipped.
    value.numbers = {};
    value.fractions = {1e-7f, 123456.789f};
    value.inner = Inner{-3, ""};
    value.inners = {Inner{1, "a"}, Inner{2, "b"}};

    const auto back = Engine::JsonRecord::ParseRecord<Outer>(Engine::JsonRecord::ToJson(value).dump());
    EXPECT_EQ(back.zeta, value.zeta);
    EXPECT_EQ(back.alpha, value.alpha);
    // Exact equality, not a tolerance: the text must carry enough digits to restore the same
    // float.
    EXPECT_EQ(back.ratio, value.ratio);
    EXPECT_EQ(back.flag, value.flag);
    EXPECT_EQ(back.colour, value.colour);
    EXPECT_EQ(back.numbers, value.numbers);
    EXPECT_EQ(back.fractions, value.fractions);
    EXPECT_EQ(back.inner.count, -3);
    EXPECT_EQ(back.inner.label, "");
    ASSERT_EQ(back.inners.size(), 2u);
    EXPECT_EQ(back.inners[1].label, "b");
}

TEST(JsonRecord, MissingNullAndUnknownMembersLeaveDefaults) {
    // Covers four situations at once: alpha is given, zeta is null, inner is given only in part,
    // and extra matches no field.
    const auto value =
        Engine::JsonRecord::ParseRecord<Outer>(R"({"alpha":4,"zeta":null,"inner":{"label":"only"},"extra":[1,2]})");
    EXPECT_EQ(value.alpha, 4);
    EXPECT_EQ(value.zeta, "z");
    EXPECT_EQ(value.numbers, std::vector<int>{1});
    // A nested object is merged member by member: label was read, yet count keeps its default 5.
    EXPECT_EQ(value.inner.count, 5);
    EXPECT_EQ(value.inner.label, "only");
    EXPECT_TRUE(value.flag);
}

TEST(JsonRecord, NullEntryOfAListReadsAsADefaultEntry) {
    const auto value = Engine::JsonRecord::ParseRecord<Outer>(R"({"inners":[null,{"count":2}]})");
    // The null still takes a place in the list, so the entries after it keep their indexes.
    ASSERT_EQ(value.inners.size(), 2u);
    EXPECT_EQ(value.inners[0].count, 5);
    EXPECT_EQ(value.inners[1].label, "inner");
}

// Pairs a bad text with the path ReadError must report: names joined by dots, list entries by
// zero-based index, and an empty path when the outermost value itself is wrong.
struct BadCase {
    const char* text;
    const char* path;
};

// Readable case names in the test list.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.text;
}

class JsonRecordBadText : public testing::TestWithParam<BadCase> {};

// Catches ReadError alone, so an exception of another type escapes the handler and fails the case.
TEST_P(JsonRecordBadText, ThrowsNamingTheMember) {
    try {
        (void)Engine::JsonRecord::ParseRecord<Outer>(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (const Engine::JsonRecord::ReadError& error) {
        EXPECT_EQ(error.Path(), GetParam().path);
    }
}

// Values are not converted to fit: 1.5 is not rounded, 1 is not taken for true, and "1" is not
// parsed as a number. 4294967296 is 2^32, which would become 0 if cut to 32 bits, so the range has
// to be checked before narrowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordBadText,
    testing::Values(BadCase{R"([1,2])", ""}, BadCase{R"({"alpha":"1"})", "alpha"},
                    BadCase{R"({"alpha":1.5})", "alpha"}, BadCase{R"({"alpha":4294967296})", "alpha"},
                    BadCase{R"({"alpha":-4294967296})", "alpha"}, BadCase{R"({"flag":1})", "flag"},
                    BadCase{R"({"colour":"Red"})", "colour"}, BadCase{R"({"numbers":{}})", "numbers"},
                    BadCase{R"({"numbers":[1,"2"]})", "numbers[1]"},
                    BadCase{R"({"inner":{"count":[]}})", "inner.count"},
                    BadCase{R"({"inners":[{},{"label":3}]})", "inners[1].label"},
                    BadCase{R"({"ratio":"0.5"})", "ratio"}));

// Text that is not JSON at all has no member to name, so the parser's own exception comes through
// instead of a ReadError.
TEST(JsonRecord, SyntaxErrorsAreNotSwallowed) {
    EXPECT_THROW((void)Engine::JsonRecord::ParseRecord<Outer>(R"({"alpha":)"), nlohmann::json::parse_error);
}

} // namespace

namespace {

TEST(JsonRecordDump, WritesTheSameJsonAsTheTree) {
    Outer value;
    value.zeta = "引号\"反斜杠\\换行\n制表\t响铃\x07结束";
    value.alpha = -2147483647 - 1;
    value.ratio = 1.0f;
    value.fractions = {0.1f, 1e-7f, 3.4e38f, -0.0f, 123456.789f};
    value.colour = Colour::Blue;
    value.inners = {Inner{1, "a"}, Inner{2, ""}};
    const std::string text = Engine::JsonRecord::Dump(value);
    // Compares parsed trees, which leaves Dump free to format its text differently from
    // ToJson().dump().
    EXPECT_EQ(Value::parse(text), Engine::JsonRecord::ToJson(value));
    EXPECT_EQ(text.find("\x07"), std::string::npos) << "control characters are escaped";
    const auto back = Engine::JsonRecord::ParseRecord<Outer>(text);
    EXPECT_EQ(back.fractions, value.fractions);
    EXPECT_EQ(back.zeta, value.zeta);
}

TEST(JsonRecordDump, BrokenUtf8BecomesReplacementCharacters) {
    // The byte ff can't occur in UTF-8, and e4 b8 is a three-byte character missing its last byte;
    // the valid character after them must survive.
    Inner value{1, std::string("ok\xff") + "\xe4\xb8" + "中"};
    const std::string text = Engine::JsonRecord::Dump(value);
    const auto back = Engine::JsonRecord::ParseRecord<Inner>(text);
    // Three replacement characters: one for ff and one for each of the two bytes of the unfinished
    // character.
    EXPECT_EQ(back.label, "ok\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD中");
}

TEST(JsonRecordDump, NonFiniteFloatsAreWrittenAsZero) {
    Outer value;
    value.ratio = std::numeric_limits<float>::infinity();
    value.fractions = {std::numeric_limits<float>::quiet_NaN()};
    const auto back = Engine::JsonRecord::ParseRecord<Outer>(Engine::JsonRecord::Dump(value));
    // JSON has no infinity. Had null been written, ratio would have come back as its default 0.5,
    // so 0 shows that a number was written.
    EXPECT_EQ(back.ratio, 0.0f);
    EXPECT_EQ(back.fractions, std::vector<float>{0.0f});
}

} // namespace
