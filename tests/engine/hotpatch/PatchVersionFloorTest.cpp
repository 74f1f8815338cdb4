/*
 * Checks the rule that a patch older than the highest one loaded so far is refused. Loaded raises
 * the recorded version, Refusal compares a candidate with it and gives a reason or nothing, and
 * the record lives in a file so that a later object sees it.
 */
#include "engine/hotpatch/PatchVersionFloor.h"

#include "engine/files/Files.h"
#include "tests/engine/files/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::PatchVersionFloor;

TEST(PatchVersionFloor, NothingLoadedYetRefusesNothing) {
    Engine::Testing::TempFolder folder;
    // Without a recorded version there is nothing to compare with, so even "" and "beta" pass.
    const PatchVersionFloor floor(folder / "highest");
    for (const char* version : {"1.0.1", "0.0.1", "", "beta"}) EXPECT_FALSE(floor.Refusal(version)) << version;
}

TEST(PatchVersionFloor, RefusesWhatIsOlderThanTheHighestLoaded) {
    Engine::Testing::TempFolder folder;
    PatchVersionFloor floor(folder / "highest");
    floor.Loaded("1.0.2");
    floor.Loaded("1.0.1"); // an older load does not lower the floor
    floor.Loaded("beta");  // nor does one that cannot be ordered
    EXPECT_EQ(floor.Highest(), "1.0.2");
    struct Case {
        const char* version;
        bool refused;
    };
    const Case cases[] = {{"1.0.2", false}, {"1.0.2.0", false}, {"1.0.10", false}, {"2", false},
                          {"1.0.1", true},  {"1", true},        {"0.9.9", true},   {"", true},
                          {"1.0.x", true},  {"1..2", true},     {"-1.0.3", true},  {"1.0.2 ", true}};
    for (const Case& c : cases) EXPECT_EQ(floor.Refusal(c.version).has_value(), c.refused) << c.version;
    EXPECT_EQ(*floor.Refusal("1.0.1"), "version 1.0.1 is older than 1.0.2, which was loaded before");
}

TEST(PatchVersionFloor, IsKeptInItsFileAcrossLaunches) {
    Engine::Testing::TempFolder folder;
    // Each statement builds its own object, so the version can pass from one to the next only
    // through the file.
    PatchVersionFloor(folder / "Patch" / "highest").Loaded("3.1");
    EXPECT_TRUE(PatchVersionFloor(folder / "Patch" / "highest").Refusal("3.0.9"));
    ASSERT_TRUE(Engine::Files::WriteText(folder / "Patch" / "highest", "garbage"));
    EXPECT_FALSE(PatchVersionFloor(folder / "Patch" / "highest").Refusal("3.0.9")) << "an unreadable file is ignored";
}

} // namespace
