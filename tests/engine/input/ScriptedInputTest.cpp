/*
 * Checks how script text becomes a list of timed input events. Parse reads one command per line
 * and yields events, or an error with no events at all; LoadFile does the same for a file. A tap
 * or a click turns into two events, and the parser keeps track of which fingers are down, so later
 * lines are judged by earlier ones.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace Engine {
namespace {

TEST(ScriptedInput, ReadsEveryCommandInOrder) {
    auto parse = ScriptedInput::Parse("# warm-up\n"
                                      "\n"
                                      "0.5 down 0 100 200   # press\n"
                                      "0.6\tmove 0 120.5 200\r\n"
                                      "0.7 up 0 120.5 200\n"
                                      "1 tap 1 10 20\n"
                                      "1.5 back\n"
                                      "2 stick -1 0.25\n");
    ASSERT_TRUE(parse.ok()) << parse.error;
    struct Expected {
        double time;
        ScriptedInputKind kind;
        int finger;
        float x, y;
        int line;
    };
    const Expected expected[] = {
        {0.5, ScriptedInputKind::TouchDown, 0, 100, 200, 3},
        {0.6, ScriptedInputKind::TouchMove, 0, 120.5f, 200, 4},
        {0.7, ScriptedInputKind::TouchUp, 0, 120.5f, 200, 5},
        {1.0, ScriptedInputKind::TouchDown, 1, 10, 20, 6},
        {1.0, ScriptedInputKind::TouchUp, 1, 10, 20, 6},
        {1.5, ScriptedInputKind::BackKey, 0, 0, 0, 7},
        {2.0, ScriptedInputKind::Stick, 0, -1, 0.25f, 8},
    };
    // This must stop the test on a mismatch, since the loop below indexes both lists by the same
    // count.
    ASSERT_EQ(parse.events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& event = parse.events[i];
        EXPECT_DOUBLE_EQ(event.time, expected[i].time);
        EXPECT_EQ(event.kind, expected[i].kind);
        EXPECT_EQ(event.finger, expected[i].finger);
        EXPECT_FLOAT_EQ(event.x, expected[i].x);
        EXPECT_FLOAT_EQ(event.y, expected[i].y);
        EXPECT_EQ(event.line, expected[i].line);
    }
}

TEST(ScriptedInput, EmptyScriptIsValid) {
    auto parse = ScriptedInput::Parse("");
    EXPECT_TRUE(parse.ok());
    EXPECT_TRUE(parse.events.empty());
}

// The error is the full message and is compared for equality, so a changed wording has to be
// changed here too.
struct BadScript {
    const char* text;
    const char* error;
};

// Readable case names in the test list.
void PrintTo(const BadScript& c, std::ostream* out) {
    *out << c.text;
}

class ScriptedInputRejects : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptedInputRejects, WholeScriptWithLineNumber) {
    auto parse = ScriptedInput::Parse(GetParam().text);
    EXPECT_FALSE(parse.ok());
    EXPECT_TRUE(parse.events.empty()) << "a bad script applies nothing";
    EXPECT_EQ(parse.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedInputRejects,
    ::testing::Values(
        BadScript{"x down 0 1 1", "input script line 1: bad time 'x'"},
        BadScript{"-1 back", "input script line 1: bad time '-1'"},
        BadScript{"nan back", "input script line 1: bad time 'nan'"},
        BadScript{"1 back\n0.5 back", "input script line 2: time goes backwards"},
        BadScript{"1 jump", "input script line 1: unknown command 'jump'"},
        BadScript{"1", "input script line 1: unknown command ''"},
        BadScript{"1 back now", "input script line 1: expected 0 argument(s)"},
        BadScript{"1 down 0 1", "input script line 1: expected 3 argument(s)"},
        BadScript{"1 down 10 1 1", "input script line 1: finger must be 0..9"},
        BadScript{"1 down -1 1 1", "input script line 1: finger must be 0..9"},
        BadScript{"1 down 0 1 inf", "input script line 1: bad position"},
        BadScript{"1 down 0 1px 1", "input script line 1: bad position"},
        BadScript{"1 down 0 1 1\n2 down 0 1 1", "input script line 2: finger 0 is already down"},
        BadScript{"1 move 3 1 1", "input script line 1: finger 3 is not down"},
        BadScript{"1 down 2 1 1\n2 up 2 1 1\n3 up 2 1 1", "input script line 3: finger 2 is not down"},
        BadScript{"1 down 0 1 1\n1 tap 0 1 1", "input script line 2: finger 0 is already down"},
        BadScript{"1 stick 1.5 0", "input script line 1: stick values must be in -1..1"},
        BadScript{"1 stick 0", "input script line 1: expected 2 argument(s)"},
        BadScript{"1 click", "input script line 1: expected an object path"},
        BadScript{"1 down 0 1 1\n1 down 1 1 1\n1 down 2 1 1\n1 down 3 1 1\n1 down 4 1 1\n"
                  "1 down 5 1 1\n1 down 6 1 1\n1 down 7 1 1\n1 down 8 1 1\n1 down 9 1 1\n2 click Ok",
                  "input script line 11: no finger is up for the click"}));

TEST(ScriptedInput, ClickTakesTheRestOfTheLineAndTheFirstFingerThatIsUp) {
    // The path may contain a space, so it runs to the end of the line, without the blanks around
    // it and the comment after it. Finger 0 is down from 0.5 s, so the click takes finger 1.
    auto parse = ScriptedInput::Parse("0.5 down 0 1 1\n1 click  Canvas/Shop Button  # the shop\n");
    ASSERT_TRUE(parse.ok()) << parse.error;
    ASSERT_EQ(parse.events.size(), 3u);
    EXPECT_EQ(parse.events[1].kind, ScriptedInputKind::ClickDown);
    EXPECT_EQ(parse.events[2].kind, ScriptedInputKind::ClickUp);
    // Press and release carry the same target, finger and time.
    for (int i : {1, 2}) {
        EXPECT_EQ(parse.events[i].target, "Canvas/Shop Button");
        EXPECT_EQ(parse.events[i].finger, 1);
        EXPECT_EQ(parse.events[i].time, 1.0);
    }
}

TEST(ScriptedInput, LoadFileReadsAndReportsMissingFiles) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto folder = std::filesystem::temp_directory_path() / ("hotel_input_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadFile opens it.
    std::ofstream(folder / "run.txt") << "0 tap 0 5 5\n";
    auto parse = ScriptedInput::LoadFile(folder / "run.txt");
    EXPECT_TRUE(parse.ok()) << parse.error;
    EXPECT_EQ(parse.events.size(), 2u);

    // A file that cannot be read is reported through the same error field as a bad script, so
    // callers need only one check.
    auto missing = ScriptedInput::LoadFile(folder / "none.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Engine
