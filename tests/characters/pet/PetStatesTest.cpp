// The pet on the authored hotel 1: it follows the player beyond the follow distance, runs to a
// room holding a pack of cash, strolls among points made around the player and sits between.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "characters/common/PetController.h"
#include "characters/pet/PetIdleState.h"
#include "characters/pet/PetStrollState.h"
#include "data/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "places/common/CashPileView.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;
using Level::PetController;
namespace Pet = Level::Pet;

// Holds one pet at a time, built by MakePet after the level is playing. The manager keeps only a
// raw pointer to it, so TearDown clears that pointer before freeing the pet, and frees the pet
// before the level goes. The null check covers a test that stopped before there was a manager.
class PetStatesTest : public HotelPlacesFixture {
protected:
    void TearDown() override {
        if (manager) manager->Pet = nullptr;
        pet.reset();
        HotelPlacesFixture::TearDown();
    }
    // The player standing at `player` and the pet sitting at `at`.
    PetController& MakePet(Vector3 player, Vector3 at) {
        // The player comes first because the pet's following and its stroll points are both worked
        // out from the player's position.
        MakePlayer(player);
        auto figure = Engine::GameObject::Create("Pet");
        figure->AddComponent<Engine::NavMeshAgent>();
        figure->transform().SetPosition(at);
        pet = std::make_unique<PetController>(figure->AddComponent<Level::PetUnitView>(), *root);
        manager->Pet = pet.get();
        pet->SwitchToState(std::make_unique<Pet::PetIdleState>());
        return *pet;
    }
    // Running to the player, going to cash and strolling are all this one state. The tests tell
    // them apart by destination and agent speed: 3 for the player, 2 for cash, 1 for a stroll.
    bool Strolls() const { return dynamic_cast<Pet::PetStrollState*>(pet->CurrentState()) != nullptr; }
    Vector3 Destination() const { return pet->View->agent()->destination(); }
    Level::RoomController& RoomOne() const {
        for (Level::RoomController* room : manager->Rooms)
            if (room->Model->Number == 1) return *room;
        // An uncaught exception fails the running test, so callers need no null check.
        throw std::runtime_error("no room 1");
    }

    std::unique_ptr<PetController> pet;
};

TEST_F(PetStatesTest, ItFollowsThePlayerOnlyBeyondTheFollowDistance) {
    Play();
    // The positions below are built around this value; if the config changes, the test stops here
    // instead of failing on a puzzling distance.
    ASSERT_FLOAT_EQ(Config::GameConfig::Load().PetToPlayerDistance, 3.0f);
    // Player and pet differ only in x, so the distance is exactly 3.0. Staying put at that value
    // shows the comparison is strict.
    MakePet({0.0f, 0.0f, -3.0f}, {3.0f, 0.0f, -3.0f});
    RunFrames(2);
    EXPECT_FALSE(Strolls()) << "3.0 away: it stays";

    pet->View->transform().SetPosition({3.01f, 0.0f, -3.0f});
    RunFrames(1);
    ASSERT_TRUE(Strolls()) << "3.01 away: it runs to the player";
    // The target is not the player's own spot but 1.2 to its side in x, with the same z.
    EXPECT_NEAR(Destination().x, 1.2f, 1e-4f);
    EXPECT_NEAR(Destination().z, -3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(pet->View->agent()->speed, 3.0f);
    ASSERT_TRUE(RunUntil(600, [&] { return !Strolls(); }));
    auto* idle = dynamic_cast<Pet::PetIdleState*>(pet->CurrentState());
    ASSERT_NE(idle, nullptr) << "it sits again where it arrived";
    // The wait ends on the frame that leaves the stroll, so the new idle state must still have its
    // full time.
    EXPECT_FLOAT_EQ(idle->IdleTimeLeft(), Pet::PetIdleState::IdleSeconds);
}

TEST_F(PetStatesTest, ARoomWithAPackOfCashDrawsItAndLessDoesNot) {
    Play();
    Level::RoomController& room = RoomOne();
    const int pack = room.View->CashPileView()->DollarsPerPack();
    // With a pack above 1, the pack - 1 used below is a real, non-zero sum of cash, so the refusal
    // cannot be put down to an empty room.
    ASSERT_GT(pack, 1);
    const Vector3 door = room.View->CustomerPosition->position();
    // About 1.41 from the door. Player and pet share this spot, so their distance is 0 and
    // following cannot be what moves the pet.
    const Vector3 near{door.x + 1.0f, 0.0f, door.z - 1.0f};
    room.Model->Cash = pack - 1;
    MakePet(near, near);
    // Two frames are far below the 3 s idle time, so a random stroll cannot interfere either.
    RunFrames(2);
    EXPECT_FALSE(Strolls()) << "less than a pack";

    room.Model->Cash = pack;
    RunFrames(1);
    ASSERT_TRUE(Strolls()) << "exactly one pack";
    EXPECT_NEAR(Destination().x, door.x, 1e-4f);
    EXPECT_NEAR(Destination().z, door.z, 1e-4f);
    EXPECT_FLOAT_EQ(pet->View->agent()->speed, 2.0f);
}

TEST_F(PetStatesTest, StrollPointsLieAroundThePlayerOnTheMeshAndNoneLeaveItSitting) {
    Play();
    MakePet({1.0f, 0.0f, -2.0f}, {1.0f, 0.0f, -2.0f});
    // A reference to the pet's own list, not a copy: it shows whatever the pet holds at the moment
    // of reading.
    const auto& points = pet->GetRandomPositions;
    ASSERT_EQ(points.size(), 5u);
    for (const Vector3& point : points) {
        EXPECT_LE(Vector3::Distance(point, {1.0f, 0.0f, -2.0f}), 5.0f + 1e-3f);
        EXPECT_FLOAT_EQ(point.y, 0.0f);
        // A coordinate such as 1.37 becomes 137 and equals its rounded value; the tolerance
        // absorbs float error.
        EXPECT_NEAR(point.x * 100.0f, std::round(point.x * 100.0f), 1e-2f) << "in hundredths";
    }
    // After 3 s it strolls to one of them, at the stroll speed.
    ASSERT_TRUE(RunUntil(400, [&] { return Strolls(); }));
    EXPECT_NEAR(Seconds(), 3.0f, 0.1f);
    EXPECT_FLOAT_EQ(pet->View->agent()->speed, 1.0f);
    bool known = false;
    // The destination has to be one of the listed points, whichever was drawn, so the test does
    // not depend on the random choice.
    for (const Vector3& point : points) known = known || Vector3::Distance(point, Destination()) < 1e-4f;
    EXPECT_TRUE(known);

    // Far off the mesh: at most 10 tries per point, none kept; the pet sits another 3 s.
    pet->GenerateRandomPositions({1000.0f, 0.0f, 1000.0f}, 5.0f, 5);
    EXPECT_TRUE(pet->GetRandomPositions.empty());
    pet->SwitchToState(std::make_unique<Pet::PetIdleState>());
    // Cleared after the switch, so that points made on entering the idle state are gone too and
    // the pet has nowhere to stroll.
    pet->GetRandomPositions.clear();
    // At 60 frames a second this is about 3.3 s, long enough for the idle time to run out once
    // with an empty list.
    RunFrames(200);
    EXPECT_FALSE(Strolls());
    ASSERT_NE(dynamic_cast<Pet::PetIdleState*>(pet->CurrentState()), nullptr);
}

} // namespace
} // namespace Game::Testing
