/*
 * Checks a helper that calls a callback only when there is one, with std::function, Delegate,
 * Event and plain lambdas, then its form that takes an error handler as the last argument.
 * Callbacks report through captured locals that the test reads after the call. The last test logs
 * through the game's functions and looks for the entries in an engine capture.
 */
#include "framework/core/ActionExtentions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/core/Log.h"

namespace {

TEST(ActionExtentionsTest, EmptyCallbacksAreSkipped) {
    std::function<void(int)> none;
    Engine::Delegate<void()> noDelegate;
    ActionExtentions::SafeInvoke(none, 3);
    ActionExtentions::SafeInvoke(noDelegate);
}

TEST(ActionExtentionsTest, CallsWithEveryArgument) {
    std::string seen;
    std::function<void(int, const std::string&, char, bool)> four = [&](int a, const std::string& b, char c,
                                                                        bool d) {
        seen = std::to_string(a) + b + c + (d ? "t" : "f");
    };
    ActionExtentions::SafeInvoke(four, 1, std::string("b"), 'c', true);
    EXPECT_EQ(seen, "1bct");
}

TEST(ActionExtentionsTest, EventsAndLambdasAreCalledAsTheyAre) {
    Engine::Event<int> event;
    int total = 0;
    ActionExtentions::SafeInvoke(event, 1); // no handlers: nothing
    event += {&total, [&total](int n) { total += n; }};
    ActionExtentions::SafeInvoke(event, 2);
    ActionExtentions::SafeInvoke([&total](int n) { total += n; }, 3);
    // Only 2 and 3 arrive, 2 through the event and 3 straight into the lambda; the call with 1
    // came before the handler was added.
    EXPECT_EQ(total, 5);
}

TEST(ActionExtentionsTest, ErrorFormHandsTheExceptionOverAndDoesNotRethrow) {
    std::string caught;
    const auto onError = [&](const std::exception& error) { caught = error.what(); };
    std::function<void(int)> throws = [](int) { throw std::runtime_error("bad cash"); };
    EXPECT_NO_THROW(ActionExtentions::SafeInvoke(throws, 5, onError));
    EXPECT_EQ(caught, "bad cash");

    // Emptied so that the text of the first exception can't pass for a report from the callback
    // that succeeds.
    caught.clear();
    std::function<void()> fine = [] {};
    ActionExtentions::SafeInvoke(fine, onError);
    EXPECT_TRUE(caught.empty());

    // An int is no std::exception and has no what(), so the handler gets a fixed text instead.
    std::function<void()> unknown = [] { throw 42; };
    ActionExtentions::SafeInvoke(unknown, onError);
    EXPECT_EQ(caught, "unknown exception");
}

TEST(GameLogTest, WritesWarningsErrorsAndExceptionsButNotInfo) {
    Engine::LogCapture capture;
    Game::Log::Info("quiet");
    Game::Log::Warning("Trying to add existing Staff");
    Game::Log::Error("missing clip");
    Game::Log::Exception(std::runtime_error("thrown"));
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Info, "quiet"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Trying to add existing Staff"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "missing clip"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Exception, "thrown"));
}

} // namespace
