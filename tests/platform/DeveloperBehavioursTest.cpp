/*
 * Checks the developer overlay, the key-driven controller and the hardware classification. Two
 * tests pass fixed inputs straight to static functions and compare the results. The other three
 * share a fixture: they add a component to a new game object, run a number of frames, then look at
 * what it drew, logged or stored. The test-mode switch and the input source are static state, so
 * the fixture puts both back after each of those tests.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/ImmediateGui.h"
#include "platform/developer/DeveloperTestBehaviours.h"
#include "platform/developer/HUDFPS.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace {

using Game::Developer::HUDFPS;

struct RateCase {
    double rate;
    int decimals;
    const char* text;
    Engine::Color color;
};

TEST(HUDFPS, ReadsTheRateWithItsDecimalsAndColour) {
    // The rows bracket the colour limits: 30.0 is green and 29.96 yellow, 10.0 is yellow and 9.99
    // red, so a rate exactly on a limit gets the better colour.
    const RateCase cases[] = {
        {30.0, 1, "30.0", HUDFPS::Green},
        {29.96, 1, "30.0", HUDFPS::Yellow}, // shown rounded, coloured as measured
        {10.0, 1, "10.0", HUDFPS::Yellow},
        {9.99, 2, "9.99", HUDFPS::Red},
        {60.0, 12, "60.0000000000", HUDFPS::Green}, // at most 10 decimals
        {59.6, -1, "60", HUDFPS::Green},            // none below 0
        {0.0, 0, "0", HUDFPS::Red},
    };
    for (const RateCase& c : cases) {
        const HUDFPS::Reading reading = HUDFPS::Read(c.rate, c.decimals);
        EXPECT_EQ(reading.text, c.text) << c.rate << " with " << c.decimals;
        EXPECT_EQ(reading.color, c.color) << c.rate;
    }
}

class DeveloperBehavioursTest : public TestSupport::EngineTest {
protected:
    // The destructor runs even when an ASSERT has left the test early, so a set flag or a scripted
    // source cannot reach the next test.
    ~DeveloperBehavioursTest() override {
        Game::LoadResourceController::IsTestPattern = false;
        Engine::Input::Reset();
    }
};

TEST_F(DeveloperBehavioursTest, TheOverlayMeasuresInTestModeAndDrawsItsWindow) {
    // Set before any frame runs, because an overlay that finds the flag off deactivates its own
    // object.
    Game::LoadResourceController::IsTestPattern = true;
    Engine::Ref<HUDFPS> overlay = Engine::GameObject::Create("FrameRate")->AddComponent<HUDFPS>();
    RunFrames(120); // two seconds at 60 frames a second

    EXPECT_EQ(overlay->sFPS, "60.0");
    EXPECT_EQ(overlay->color, HUDFPS::Green);
    const auto& commands = Engine::ImmediateGui::Commands();
    // ASSERT, not EXPECT, because the lines below index both commands.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, Engine::ImmediateGui::Command::Kind::Window);
    EXPECT_EQ(commands[0].rect, (Engine::Rect{10, 10, 150, 60}));
    EXPECT_EQ(commands[1].text, "60.0 FPS");
    EXPECT_EQ(commands[1].color, HUDFPS::Green);
    EXPECT_EQ(commands[1].style.fontSize, 25);
    EXPECT_EQ(commands[1].style.alignment, Engine::TextAnchor::MiddleCenter);
}

TEST_F(DeveloperBehavioursTest, OutsideTestModeTheOverlaySwitchesItselfOff) {
    Engine::Ref<HUDFPS> overlay = Engine::GameObject::Create("FrameRate")->AddComponent<HUDFPS>();
    // Nothing here sets the flag; the test relies on it being false.
    RunFrames(60);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(Engine::ImmediateGui::Commands().empty());
    EXPECT_TRUE(overlay->sFPS.empty());
}

TEST_F(DeveloperBehavioursTest, TheTestControllerSubscribesRaisesAndUnsubscribesByKey) {
    Engine::GameObject::Create("Keys")->AddComponent<Game::Developer::TestController>();
    // Keypad-enter is pressed three times, before, between and after the other two keys, yet only
    // one callback message is expected.
    const Engine::ScriptedInputParse script = Engine::ScriptedInput::Parse("0.1 key keypad-enter\n"
                                                                           "0.2 key space\n"
                                                                           "0.3 key keypad-enter\n"
                                                                           "0.4 key a\n"
                                                                           "0.5 key keypad-enter\n");
    ASSERT_TRUE(script.ok()) << script.error;
    Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(script.events));
    Engine::LogCapture log;
    // 40 frames at 60 a second last about 0.67 s, which passes the last scripted key at 0.5 s.
    RunFrames(40);
    int callbacks = 0;
    for (const auto& entry : log.Entries())
        callbacks += entry.message == "===回调成功：===123";
    EXPECT_EQ(callbacks, 1) << "only the raise while subscribed is heard";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "注册"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "取消注册"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5);
}

TEST(HardwareDetection, ClassifiesByProcessorThenGraphicsMemory) {
    using Game::Developer::HardwareDetection;
    // An Intel name wins even with 0 memory, so the processor is judged first. For the others 2048
    // is the lowest mid-range value and 2047 already falls below it.
    EXPECT_STREQ(HardwareDetection::Classify("Intel(R) Core(TM) i7", 0), "High-end device");
    EXPECT_STREQ(HardwareDetection::Classify("AMD Ryzen 7", 2048), "Mid-range device");
    EXPECT_STREQ(HardwareDetection::Classify("AMD Ryzen 7", 2047), "Low-end device");
    EXPECT_STREQ(HardwareDetection::Classify("", 0), "Low-end device");
}

} // namespace
