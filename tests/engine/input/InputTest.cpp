/*
 * Feeds timed scripts to Input and checks touches, keys, stick and mouse button frame by frame. A
 * script is parsed into events, wrapped in a ScriptedInputSource and set as the source; the test
 * then moves the clock and reads Input. Input and Time are global state, so the fixture sets the
 * clock back before each test and resets Input after it.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"

namespace Engine {
namespace {

// Drives Input the way the frame loop does: one frame every 1/10 s of unscaled time.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::frameCount = 0;
        Time::unscaledTime = 0.0f;
    }
    void TearDown() override { Input::Reset(); }

    // ASSERT_TRUE leaves only this helper, not the calling test: after a parse error the test goes
    // on without the new source.
    void Attach(const char* script) {
        auto parse = ScriptedInput::Parse(script);
        ASSERT_TRUE(parse.ok()) << parse.error;
        Input::SetSource(std::make_unique<ScriptedInputSource>(std::move(parse.events)));
    }
    // Nothing on Input is called here. It has to notice the new frame from Time when it is next
    // read, which is why both the count and the clock move.
    void NextFrame() {
        ++Time::frameCount;
        Time::unscaledTime += 0.1f;
    }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    Attach("0.1 down 0 10 20\n0.3 move 0 15 20\n0.4 up 0 16 21\n");
    struct Frame {
        int touches;
        TouchPhase phase;
        float x;
        float deltaX;
    };
    // Events at 0.1, 0.3 and 0.4 s fall on frames 1, 3 and 4, so frame 2 has the finger resting.
    // The lift also carries a position: from 15 to 16 it gives a delta of 1. An ended touch is
    // still listed for that frame and gone on the next.
    const Frame frames[] = {
        {1, TouchPhase::Began, 10, 0}, {1, TouchPhase::Stationary, 10, 0}, {1, TouchPhase::Moved, 15, 5},
        {1, TouchPhase::Ended, 16, 1}, {0, TouchPhase::Began, 0, 0},
    };
    for (const Frame& expected : frames) {
        NextFrame();
        SCOPED_TRACE(Time::frameCount);
        ASSERT_EQ(Input::touchCount(), expected.touches);
        // Without a touch, GetTouch(0) would be out of range; the rest of the last row is filler.
        if (expected.touches == 0) continue;
        Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.phase, expected.phase);
        EXPECT_FLOAT_EQ(touch.position.x, expected.x);
        EXPECT_FLOAT_EQ(touch.deltaPosition.x, expected.deltaX);
    }
}

TEST_F(InputTest, TapIsSeenDownThenUpOnTheNextFrame) {
    Attach("0.1 tap 2 50 60\n");
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // A tap is a press and a release at the same script time. The release is held back a frame,
    // because otherwise the game would miss the press or the lift.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    NextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ReadingTwiceInAFrameDoesNotAdvance) {
    Attach("0.1 down 0 1 1\n");
    NextFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // If each read moved the touch on, the second one would say Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(InputTest, BackKeyIsDownForOneFrameAndStickIsHeld) {
    // Two events share the time 0.1 and both take effect in the first frame. The key is a
    // one-frame signal, while the stick keeps its value until the script sets another.
    Attach("0.1 back\n0.1 stick 0 1\n0.3 stick 0 0\n");
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::JoystickDirection().y, 1.0f);
    NextFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::JoystickDirection().y, 1.0f);
    NextFrame();
    EXPECT_FLOAT_EQ(Input::JoystickDirection().y, 0.0f);
}

// The scripted stick is held like a finger's knob: never past the ring, whatever the script
// asks; a push inside the ring is kept as it is.
TEST_F(InputTest, TheScriptedStickNeverReachesPastLengthOne) {
    struct Case {
        const char* move;
        float x, y;
    };
    // A push longer than 1 is scaled back along its own direction: (-1, 0.25) has length 1.0308,
    // so x becomes -1 / 1.0308 = -0.9701. (0.6, -0.8) lies on the ring and (0.3, 0.4) has length
    // 0.5, so both stay.
    const Case cases[] = {
        {"1 1", 0.70710678f, 0.70710678f},
        {"-1 1", -0.70710678f, 0.70710678f},
        {"-1 0.25", -0.97014250f, 0.24253563f},
        {"0.6 -0.8", 0.6f, -0.8f},
        {"0.3 0.4", 0.3f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // Script time counts from attaching, so 0.05 is due on the next frame of every round
        // although the clock keeps running.
        Attach((std::string("0.05 stick ") + c.move + "\n").c_str());
        NextFrame();
        const Vector2 stick = Input::JoystickDirection();
        EXPECT_NEAR(stick.x, c.x, 1e-5f);
        EXPECT_NEAR(stick.y, c.y, 1e-5f);
        EXPECT_LE(stick.magnitude(), 1.0f + 1e-6f);
    }
}

TEST_F(InputTest, TwoFingersKeepTheirOrder) {
    Attach("0.1 down 3 1 1\n0.1 down 1 2 2\n");
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Touches are listed in the order they went down, not by finger number, so index 0 is finger
    // 3.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
}

TEST_F(InputTest, ScriptTimeStartsWhenAttached) {
    // Attached at 100 s, the script is 0.1 s old on the next frame, past the 0.05 s of its event.
    Time::unscaledTime = 100.0f;
    Attach("0.05 back\n");
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, NoSourceMeansNoInput) {
    NextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

// The primary mouse button follows the first finger down; a second finger neither presses it
// again nor releases it, and the button is free for a new finger once the first one lifts.
TEST_F(InputTest, MouseButtonFollowsTheFirstFingerDown) {
    Attach("0.1 down 0 10 20\n0.2 down 1 90 90\n0.3 move 0 30 20\n0.4 up 1 90 90\n0.5 up 0 31 21\n"
           "0.7 tap 1 5 6\n");
    struct Frame {
        bool down, held, up;
        float x;
    };
    // On the release frame the button still counts as held, with up set as well. Finger 1 at x =
    // 90 never shows in the position. After the lift the position rests at 31 until the new tap
    // moves it to 5.
    const Frame frames[] = {
        {true, true, false, 10},   {false, true, false, 10}, {false, true, false, 30},
        {false, true, false, 30},  {false, true, true, 31},  {false, false, false, 31},
        {true, true, false, 5},    {false, true, true, 5},   {false, false, false, 5},
    };
    for (const Frame& expected : frames) {
        NextFrame();
        SCOPED_TRACE(Time::frameCount);
        EXPECT_EQ(Input::GetMouseButtonDown(0), expected.down);
        EXPECT_EQ(Input::GetMouseButton(0), expected.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), expected.up);
        EXPECT_FLOAT_EQ(Input::mousePosition().x, expected.x);
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
}

TEST_F(InputTest, MouseButtonIsReleasedWhenTheSourceIsReplaced) {
    Attach("0.1 down 0 10 20\n");
    NextFrame();
    ASSERT_TRUE(Input::GetMouseButton(0));
    // Taking the source away drops the press silently: the next frame reports neither held nor
    // released, so no click is completed.
    Input::Reset();
    NextFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

} // namespace
} // namespace Engine
