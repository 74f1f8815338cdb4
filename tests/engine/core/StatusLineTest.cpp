#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/StatusLine.h"

namespace {

TEST(StatusLine, FieldsFollowFrameAndTimeInTheOrderAddedAndNeverThrow) {
    Engine::StatusLine::Clear();
    Engine::StatusLine::Set("hotel", [] { return std::string("1"); });
    Engine::StatusLine::Set("cash", [] { return std::string("120"); });
    Engine::StatusLine::Set("guests", []() -> std::string { throw std::runtime_error("not ready"); });
    Engine::StatusLine::Set("hotel", [] { return std::string("2"); }); // replaced in place
    EXPECT_EQ(Engine::StatusLine::Compose(60, 1.0), "frame 60 time 1.00 hotel 2 cash 120 guests ?");
    Engine::StatusLine::Remove("guests");
    EXPECT_EQ(Engine::StatusLine::Compose(120, 2.004), "frame 120 time 2.00 hotel 2 cash 120");
    Engine::StatusLine::Clear();
}

} // namespace
