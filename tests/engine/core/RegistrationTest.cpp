/*
 * Checks that an undo action runs exactly once, on whichever comes first: a reset, a replacement
 * by assignment or the end of the scope. Each action appends a character to a string declared
 * outside the inner block, so the order can still be read after the holders are destroyed.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Registration.h"

namespace {

TEST(Registration, UndoesOnceWhenResetOrDestroyedAndAMovedOneOnlyFromItsNewHolder) {
    std::string undone;
    {
        Engine::Registration first([&] { undone += "a"; });
        first.Reset();
        first.Reset();
        EXPECT_EQ(undone, "a");
        EXPECT_FALSE(first.Active());

        Engine::Registration moved([&] { undone += "b"; });
        Engine::Registration holder = std::move(moved);
        EXPECT_FALSE(moved.Active());
        EXPECT_TRUE(holder.Active());
        Engine::Registration replaced([&] { undone += "c"; });
        replaced = std::move(holder); // the replaced one undoes now, the moved one at the end
        EXPECT_EQ(undone, "ac");
    }
    EXPECT_EQ(undone, "acb");
}

TEST(Registrations, UndoTheLastMadeFirstAndEmptyOnClear) {
    std::string undone;
    {
        Engine::Registrations list;
        list += Engine::Registration([&] { undone += "1"; });
        list += Engine::Registration([&] { undone += "2"; });
        // An empty registration takes a place in the count but adds nothing when the list is
        // undone.
        list += Engine::Registration();
        EXPECT_EQ(list.Count(), 3u);
        list.Clear();
        EXPECT_EQ(undone, "21");
        EXPECT_EQ(list.Count(), 0u);
        list += Engine::Registration([&] { undone += "3"; });
    }
    EXPECT_EQ(undone, "213");
}

} // namespace
