// The elevator's doors: where each hotel's doors go when they open and back when they close,
// and the door trigger that opens them for the player once the elevator is bought.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/Tags.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorDoorCollider.h"
#include "places/elevator/ElevatorView.h"
#include "tests/places/support/HotelPlacesFixture.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;

// Measures the turn between two rotations as one angle, so different Euler triples that describe
// the same turn still match.
float AngleTo(const Engine::Transform& door, Vector3 euler) {
    return Engine::Quaternion::Angle(door.rotation(), Engine::Quaternion::Euler(euler));
}

// Compares local positions, so the expected values are relative to the door's parent. The three
// checks do not stop the test, so one run reports each axis that is off, labelled with which.
void ExpectAt(const Engine::Transform& door, Vector3 position, const char* which) {
    const Vector3 at = door.localPosition();
    EXPECT_NEAR(at.x, position.x, 1e-4f) << which;
    EXPECT_NEAR(at.y, position.y, 1e-4f) << which;
    EXPECT_NEAR(at.z, position.z, 1e-4f) << which;
}

class ElevatorDoorTableTest : public TestSupport::EngineTest {};

TEST_F(ElevatorDoorTableTest, EachHotelsDoorsOpenToTheirPlaceAndCloseBackToWhereTheSceneHadThem) {
    constexpr Vector3 kLeftClosed{-0.5f, 1.0f, 0.2f};
    constexpr Vector3 kRightClosed{0.5f, 1.0f, 0.2f};
    constexpr Vector3 kSceneAngles{0.0f, 30.0f, 0.0f}; // not straight: closing straightens the swinging doors
    // Hotel 1's doors only slide along x, the left one from -0.5 to -2. Those of hotels 2 and 3
    // shift on all three axes and also turn to 90 degrees. The row for hotel 4 expects the closed
    // places even after opening.
    const struct {
        int hotel;
        Vector3 leftOpen, rightOpen;
        std::optional<Vector3> openAngles; // none: the doors keep their angles
        std::optional<Vector3> closedAngles;
    } cases[] = {
        {1, {-2.0f, 1.0f, 0.2f}, {2.0f, 1.0f, 0.2f}, std::nullopt, std::nullopt},
        {2, {-0.75f, 1.5f, -1.2f}, {0.7f, 1.5f, -1.2f}, Vector3{0, 90, 0}, Vector3{0, 0, 0}},
        {3, {-1.35f, 1.2f, 0.1f}, {1.35f, 1.2f, 0.1f}, Vector3{0, 90, 0}, Vector3{0, 0, 0}},
        {4, kLeftClosed, kRightClosed, std::nullopt, std::nullopt}, // no such hotel: nothing opens
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("hotel " + std::to_string(c.hotel));
        auto object = Engine::GameObject::Create("Elevator");
        // Kept inactive until the doors are placed and assigned. Waking the view earlier would
        // have it take its closed places without them.
        object->SetActive(false);
        auto left = Engine::GameObject::Create("LeftDoor");
        auto right = Engine::GameObject::Create("RightDoor");
        left->transform().SetParent(&object->transform());
        right->transform().SetParent(&object->transform());
        left->transform().SetLocalPosition(kLeftClosed);
        right->transform().SetLocalPosition(kRightClosed);
        left->transform().SetEulerAngles(kSceneAngles);
        right->transform().SetEulerAngles(kSceneAngles);
        Engine::Ref<Level::ElevatorView> view = object->AddComponent<Level::ElevatorView>();
        view->_leftDoor = Engine::Ref<Engine::Transform>(&left->transform());
        view->_rightDoor = Engine::Ref<Engine::Transform>(&right->transform());
        object->SetActive(true); // wakes: the closed places are taken now

        view->OpenDoor(c.hotel);
        ExpectAt(left->transform(), c.leftOpen, "left open");
        ExpectAt(right->transform(), c.rightOpen, "right open");
        // Without open angles in the row the doors must still have the scene's 30 degrees, which
        // shows that opening alone did not turn them.
        EXPECT_LT(AngleTo(left->transform(), c.openAngles.value_or(kSceneAngles)), 0.1f);
        EXPECT_LT(AngleTo(right->transform(), c.openAngles.value_or(kSceneAngles)), 0.1f);

        // Closing takes the hotel number too, because the final angles depend on it, while the
        // closed positions are the same for each row.
        view->CloseDoor(c.hotel);
        ExpectAt(left->transform(), kLeftClosed, "left closed");
        ExpectAt(right->transform(), kRightClosed, "right closed");
        // Falls back from the closed angles to the open ones, then to the scene's. Hotel 2 gives 0
        // degrees, not the 30 it started with; hotel 1 has neither and stays at 30.
        const Vector3 closed = c.closedAngles.value_or(c.openAngles.value_or(kSceneAngles));
        EXPECT_LT(AngleTo(left->transform(), closed), 0.1f);
        EXPECT_LT(AngleTo(right->transform(), closed), 0.1f);
        Engine::SceneObject::DestroyImmediate(object);
    }
}

class ElevatorDoorTriggerPlayTest : public HotelPlacesFixture {
protected:
    // Takes the first door collider found below the level view and does not check for an empty
    // result, so the level must contain one.
    Level::ElevatorDoorCollider& DoorVolume() const {
        return *levelView->gameObject().GetComponentsInChildren<Level::ElevatorDoorCollider>(true).front();
    }
    // A collider of that tag standing in the door volume.
    Engine::Ref<Engine::GameObject> StepIn(const char* tag) const {
        // The tag and the collider are set before the figure is moved into the volume, so it is
        // complete when it arrives there. The caller has to destroy it.
        auto figure = Engine::GameObject::Create(std::string(tag) + "Figure");
        figure->tag = tag;
        figure->AddComponent<Engine::BoxCollider>()->size = {0.6f, 1.8f, 0.6f};
        figure->transform().SetPosition(DoorVolume().transform().position());
        return figure;
    }
};

TEST_F(ElevatorDoorTriggerPlayTest, TheDoorsOpenForThePlayerOnlyOnceTheElevatorIsBought) {
    SavePurchased(1, 1, Config::EntityType::Area, 7); // it stands there, waiting for the level cap
    Play();
    ASSERT_NE(manager->Elevator, nullptr);
    Level::ElevatorView& view = *manager->Elevator->View;
    ASSERT_FALSE(view.IsBuy);
    const Vector3 closed = view.LeftDoorClosedPosition();

    auto player = StepIn(Tags::Player);
    // Gives the trigger a few frames to react; checked at once, the doors would look shut whether
    // or not it works.
    RunFrames(3);
    ExpectAt(*view._leftDoor, closed, "not bought: shut");
    Engine::SceneObject::DestroyImmediate(player);
    RunFrames(2);

    // The purchase goes into the saved data, so it takes the restart to bring it into play.
    SavePurchased(1, 1, Config::EntityType::Elevator, 2);
    Restart();
    ASSERT_TRUE(manager->Elevator->View->IsBuy);
    auto guest = StepIn(Tags::Customer);
    RunFrames(3);
    ExpectAt(*view._leftDoor, closed, "a guest opens nothing");
    // Removed before the player steps in, so that the opening below can only be the player's
    // doing.
    Engine::SceneObject::DestroyImmediate(guest);

    player = StepIn(Tags::Player);
    RunFrames(3);
    EXPECT_NEAR(view._leftDoor->localPosition().x, -2.0f, 1e-4f) << "open for the player";
    EXPECT_NEAR(view._rightDoor->localPosition().x, 2.0f, 1e-4f);
    // The figure walks 6 units off along z and still exists, so this tests shutting behind someone
    // who leaves, not someone destroyed.
    player->transform().SetPosition(player->transform().position() + Vector3{0.0f, 0.0f, -6.0f});
    RunFrames(3);
    ExpectAt(*view._leftDoor, closed, "shut behind the player");
    Engine::SceneObject::DestroyImmediate(player);
}

} // namespace
} // namespace Game::Testing
