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

// A field that reads an object leaves the line with the registration its owner holds, and the
// end of an old registration never takes away the field that replaced it.
TEST(StatusLine, AnAddedFieldLeavesWithItsRegistrationButNotItsReplacement) {
    Engine::StatusLine::Clear();
    {
        Engine::Registration hotel = Engine::StatusLine::Add("hotel", [] { return std::string("1"); });
        Engine::Registration cash = Engine::StatusLine::Add("cash", [] { return std::string("60"); });
        EXPECT_EQ(Engine::StatusLine::Compose(60, 1.0), "frame 60 time 1.00 hotel 1 cash 60");
        cash.Reset();
        EXPECT_EQ(Engine::StatusLine::Compose(60, 1.0), "frame 60 time 1.00 hotel 1");
        Engine::Registration next = Engine::StatusLine::Add("hotel", [] { return std::string("2"); });
        hotel.Reset(); // the first play's field was replaced by the next one's
        EXPECT_EQ(Engine::StatusLine::Compose(60, 1.0), "frame 60 time 1.00 hotel 2");
    }
    EXPECT_EQ(Engine::StatusLine::Compose(60, 1.0), "frame 60 time 1.00");
}

} // namespace
