// The lockstep channel of `hotel --drive`, as a driving program meets it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/playthrough/DriveView.h"
#include "tests/playthrough/HotelProcess.h"
#include "tests/support/PlayTest.h"

namespace Playthrough {
namespace {

// Each test runs the game as a child process with its own data folder, sends command lines and
// reads one reply for each. The log lies in the same folder, so both vanish together when it is
// emptied.
class DriveChannelTest : public ::testing::Test {
protected:
    std::vector<std::string> Arguments() const { return {"--data-dir", data.path().string()}; }
    std::filesystem::path Log() const { return data.path() / "hotel.log"; }

    // Answers each command in turn and returns every answer (state lines and refusals).
    std::vector<std::string> Play(const std::vector<std::string>& commands, int* exitCode) {
        HotelProcess hotel(Arguments(), Log());
        std::vector<std::string> answers;
        // The game reports its state once before any command, so the answers hold one entry more
        // than the commands that were answered.
        if (std::optional<std::string> first = hotel.ReadReply()) answers.push_back(*first);
        for (const std::string& command : commands) {
            hotel.Send(command);
            // A quit gets no reply, so reading on would wait for a line that does not come.
            if (command == "quit") break;
            std::optional<std::string> answer = hotel.ReadReply();
            // No reply means the process has stopped talking. The list stays short, and the size
            // checks in the tests then fail.
            if (!answer) break;
            answers.push_back(*answer);
        }
        *exitCode = hotel.Finish();
        return answers;
    }

    TestSupport::TempDataFolder data;
};

TEST_F(DriveChannelTest, EachCommandRunsItsFramesAndIsAnsweredByTheStateAfterThem) {
    // Starts at -1 so that 0 can only come from the finished process.
    int exitCode = -1;
    const std::vector<std::string> answers = Play({"1", "59", "120 stick 0 -1", "quit"}, &exitCode);
    ASSERT_EQ(answers.size(), 4u);
    std::vector<long> frames;
    for (const std::string& answer : answers) {
        const std::optional<DriveView> view = DriveView::Parse(answer);
        ASSERT_TRUE(view) << answer;
        frames.push_back(view->frame);
    }
    // The opening state is frame 0; 1, 59 and 120 frames then lead to 1, 60 and 180. The quit adds
    // no answer, which makes four.
    EXPECT_EQ(frames, (std::vector<long>{0, 1, 60, 180}));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(DriveChannelTest, ABadLineIsRefusedWithItsReasonAndTheNextOneIsRead) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // The bounds are tested just outside the range: 0 and 36001 for the frame count, 2 for a stick
    // value and 12 for a finger. The reason must match word for word, as a driving program may
    // show it.
    const Case cases[] = {
        {"walk", "expected a frame count from 1 to 36000 or quit, got 'walk'"},
        {"0", "expected a frame count from 1 to 36000 or quit, got '0'"},
        {"36001", "expected a frame count from 1 to 36000 or quit, got '36001'"},
        {"10 jump", "unknown input 'jump' (stick, tap, click or back)"},
        {"10 down 0 5 5", "unknown input 'down' (stick, tap, click or back)"},
        {"10 stick 2 0", "stick values must be in -1..1"},
        {"10 tap 12 5 5", "finger must be 0..9"},
        {"10 click", "expected an object path"},
    };
    std::vector<std::string> commands;
    for (const Case& each : cases)
        commands.push_back(each.line);
    // A valid command after the refused ones proves that the channel still reads.
    commands.push_back("10");
    int exitCode = -1;
    const std::vector<std::string> answers = Play(commands, &exitCode);
    // Eight refusals, the opening state and the answer to the final "10" make ten.
    ASSERT_EQ(answers.size(), std::size(cases) + 2);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(answers[i + 1], std::string("refused ") + cases[i].reason) << cases[i].line;
    const std::optional<DriveView> last = DriveView::Parse(answers.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->frame, 10) << "the refused lines ran no frames";
    EXPECT_EQ(exitCode, 0) << "the end of the input ends the run as a quit does";
}

TEST_F(DriveChannelTest, TheEndOfTheInputEndsTheRunAsAClosedGameDoes) {
    HotelProcess hotel(Arguments(), Log());
    ASSERT_TRUE(hotel.ReadReply());
    hotel.Send("400");
    ASSERT_TRUE(hotel.ReadReply());
    EXPECT_EQ(hotel.Finish(), 0); // stdin closed while the game waits for a command
    // The preferences file must exist after a run that ended without a quit command.
    EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.db"));
}

TEST_F(DriveChannelTest, TheSameCommandsShowTheSameStates) {
    const std::vector<std::string> commands = {"300", "40 stick 0 -1", "60 stick 0 0", "20 stick 0.7 0.7", "quit"};
    int first = -1;
    int second = -1;
    const std::vector<std::string> once = Play(commands, &first);
    // The second run has to start from an empty folder as the first did; data saved by the first
    // could otherwise change the states.
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directories(data.path());
    const std::vector<std::string> twice = Play(commands, &second);
    // Whole lines are compared as text, so every value in them has to repeat, not just the
    // position.
    EXPECT_EQ(once, twice);
    ASSERT_EQ(once.size(), 5u);
    // Index 0 is the opening state and 1 the answer to "300", so index 2 is the state after
    // walking for 40 frames.
    const std::optional<DriveView> walked = DriveView::Parse(once[2]);
    ASSERT_TRUE(walked && walked->playing()) << once[2];
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

} // namespace
} // namespace Playthrough
