// Trigger callbacks after each fixed step: enter, stay, exit on both objects, their order, and
// colliders switched off, deactivated or destroyed while they overlap.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::BoxCollider;
using Engine::CapsuleCollider;
using Engine::Collider;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// Writes "<object> <enter|stay|exit> <other>" for every trigger callback it receives.
class TriggerLog : public Engine::MonoBehaviour {
public:
    std::vector<std::string>* lines = nullptr;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Write("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, const Collider& other) {
        lines->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
};

class TriggerTest : public TestSupport::EngineTest {
protected:
    // A frame of exactly one fixed step; returns the callbacks it made.
    std::vector<std::string> Step() {
        lines.clear();
        world->RunFrame(Engine::Time::fixedDeltaTime);
        return lines;
    }

    Ref<GameObject> Volume(const std::string& name, Vector3 position, bool trigger = true) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider>()->isTrigger = trigger;
        object->AddComponent<TriggerLog>()->lines = &lines;
        return object;
    }
    Ref<GameObject> Walker(const std::string& name, Vector3 position) {
        Ref<GameObject> object = GameObject::Create(name);
        object->tag = "Player";
        object->transform().SetPosition(position);
        Ref<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        object->AddComponent<TriggerLog>()->lines = &lines;
        return object;
    }

    std::vector<std::string> lines;
    using Lines = std::vector<std::string>;
};

TEST_F(TriggerTest, EnterStayExitReachBothObjects) {
    Volume("door", {0, 0, 0});
    Ref<GameObject> player = Walker("player", {5, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    player->transform().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Step(), (Lines{"door enter player", "player enter door"}));
    EXPECT_EQ(Step(), (Lines{"door stay player", "player stay door"}));
    EXPECT_EQ(Step(), (Lines{"door stay player", "player stay door"}));
    player->transform().SetPosition({0, 0, 3});
    EXPECT_EQ(Step(), (Lines{"door exit player", "player exit door"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerTest, OnlyPairsWithATriggerAreReported) {
    Volume("floor", {0, 0, 0}, false);
    Walker("player", {0, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    Volume("zone", {0.5f, 0, 0});
    EXPECT_EQ(Step(),
              (Lines{"floor enter zone", "zone enter floor", "player enter zone", "zone enter player"}));
}

TEST_F(TriggerTest, OverlapsComeFromTheFixedStepOnly) {
    Volume("door", {0, 0, 0});
    Walker("player", {0, 0, 0});
    lines.clear();
    world->RunFrame(Engine::Time::fixedDeltaTime * 0.25f); // no fixed step due yet
    EXPECT_EQ(lines, Lines{});
    lines.clear();
    world->RunFrame(Engine::Time::fixedDeltaTime * 2.0f); // catches up with two
    EXPECT_EQ(lines,
              (Lines{"door enter player", "player enter door", "door stay player", "player stay door"}));
}

// Leaving one volume for the next in a single step: the exit comes first, so a flag the volumes
// set and clear ends up set.
TEST_F(TriggerTest, ExitsComeBeforeEnters) {
    Volume("first", {0, 0, 0});
    Ref<GameObject> player = Walker("player", {0, 0, 0});
    Volume("second", {3, 0, 0});
    Step();
    player->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(Step(), (Lines{"first exit player", "player exit first", "player enter second",
                             "second enter player"}));
}

TEST_F(TriggerTest, PairsGoInSceneOrderThenCreationOrder) {
    Ref<GameObject> late = Volume("late", {0, 0, 0});
    Walker("player", {0, 0, 0});
    Volume("early", {0, 0.5f, 0});
    // "late" moves to a scene loaded after the one the others are in.
    world->MoveGameObjectToScene(*late, world->CreateScene("Later"));
    EXPECT_EQ(Step(), (Lines{"player enter early", "early enter player", "player enter late",
                             "late enter player", "early enter late", "late enter early"}));
}

// Switched off, deactivated or destroyed while overlapping: no exit; back on, a new enter.
TEST_F(TriggerTest, AColliderLeavingThePhysicsSendsNoExit) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave;
        std::function<void(GameObject&)> comeBack;
    };
    const Case cases[] = {
        {"disabled", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"deactivated", [](GameObject& o) { o.SetActive(false); }, [](GameObject& o) { o.SetActive(true); }},
        {"off and on within one frame",
         [](GameObject& o) {
             o.GetComponent<BoxCollider>()->SetEnabled(false);
             o.GetComponent<BoxCollider>()->SetEnabled(true);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> door = Volume("door", {0, 0, 0});
        Ref<GameObject> player = Walker("player", {0, 0, 0});
        Step();
        c.leave(*door);
        if (c.comeBack) {
            EXPECT_EQ(Step(), Lines{});
            EXPECT_EQ(Step(), Lines{});
            c.comeBack(*door);
        }
        EXPECT_EQ(Step(), (Lines{"door enter player", "player enter door"}));
        Engine::SceneObject::DestroyImmediate(&*door);
        Engine::SceneObject::DestroyImmediate(&*player);
    }
}

TEST_F(TriggerTest, ADestroyedObjectLeavesNoExitBehind) {
    Ref<GameObject> door = Volume("door", {0, 0, 0});
    Walker("player", {0, 0, 0});
    Step();
    Engine::SceneObject::Destroy(door); // at the end of this frame
    EXPECT_EQ(Step(), (Lines{"door stay player", "player stay door"}));
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(world->System<Engine::PhysicsScene>().overlapCount(), 0);
}

// A callback that switches the other collider off ends that pair at once: the rest of it is
// not delivered and no exit follows.
TEST_F(TriggerTest, ACallbackSwitchingAColliderOffEndsItsPair) {
    Ref<GameObject> door = Volume("door", {0, 0, 0});
    Ref<GameObject> player = Walker("player", {0, 0, 0});
    door->GetComponent<TriggerLog>()->onEnter = [](Collider& other) { other.SetEnabled(false); };
    EXPECT_EQ(Step(), (Lines{"door enter player"}));
    EXPECT_EQ(Step(), Lines{});
    player->GetComponent<CapsuleCollider>()->SetEnabled(true);
    door->GetComponent<TriggerLog>()->onEnter = nullptr;
    EXPECT_EQ(Step(), (Lines{"door enter player", "player enter door"}));
}

TEST_F(TriggerTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    Engine::LogCapture log;
    Ref<GameObject> door = Volume("door", {0, 0, 0});
    Walker("player", {0, 0, 0});
    door->GetComponent<TriggerLog>()->onEnter = [](Collider&) { throw std::runtime_error("door jammed"); };
    EXPECT_EQ(Step(), (Lines{"door enter player", "player enter door"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
    EXPECT_EQ(Step(), (Lines{"door stay player", "player stay door"}));
}

// Cached placements follow any change up the chain and any change of the collider's fields.
TEST_F(TriggerTest, MovingAParentOrResizingTheVolumeIsSeen) {
    Ref<GameObject> rig = GameObject::Create("rig");
    Ref<GameObject> door = Volume("door", {0, 0, 0});
    door->transform().SetParent(&rig->transform(), false);
    Walker("player", {4, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    rig->transform().SetPosition({3.5f, 0, 0});
    EXPECT_EQ(Step(), (Lines{"door enter player", "player enter door"}));
    rig->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"door exit player", "player exit door"}));
    door->GetComponent<BoxCollider>()->size = {8, 1, 1};
    EXPECT_EQ(Step(), (Lines{"door enter player", "player enter door"}));
    door->GetComponent<BoxCollider>()->isTrigger = false; // no trigger left in the pair
    EXPECT_EQ(Step(), (Lines{"door exit player", "player exit door"}));
}

// The broad phase's edges: a volume far wider than its cells, a walker crossing cell borders
// inside a volume, two moving triggers, colliders far from the origin.
TEST_F(TriggerTest, LongVolumesCellBordersAndFarPlacesAreAllSeen) {
    Ref<GameObject> corridor = Volume("corridor", {0, 0, 0});
    corridor->GetComponent<BoxCollider>()->size = {200, 1, 2};
    Ref<GameObject> player = Walker("player", {-90, 0, 0});
    EXPECT_EQ(Step(), (Lines{"corridor enter player", "player enter corridor"}));
    for (float x = -90.0f; x < 90.0f; x += 1.3f) { // through many 4 m cells: never leaves
        player->transform().SetPosition({x, 0, 0});
        EXPECT_EQ(Step(), (Lines{"corridor stay player", "player stay corridor"})) << x;
    }

    Ref<GameObject> cart = Volume("cart", {1000, 0, 1000});
    Ref<GameObject> horse = Volume("horse", {1003, 0, 1000});
    EXPECT_EQ(Step(), (Lines{"corridor stay player", "player stay corridor"}));
    horse->transform().SetPosition({1000.5f, 0, 1000});
    cart->transform().SetPosition({1000, 0, 1000.2f}); // both moved in one step: reported once
    EXPECT_EQ(Step(), (Lines{"corridor stay player", "player stay corridor", "cart enter horse",
                             "horse enter cart"}));
}

// A volume destroyed and another made in its place before the next pass (the slot is reused):
// the newcomer enters once.
TEST_F(TriggerTest, AVolumeReplacedBetweenPassesEntersOnce) {
    Ref<GameObject> old = Volume("old", {0, 0, 0});
    Walker("player", {0, 0, 0});
    Step();
    old->transform().SetPosition({0.1f, 0, 0});
    Engine::SceneObject::DestroyImmediate(old);
    Volume("new", {0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"player enter new", "new enter player"}));
    EXPECT_EQ(world->System<Engine::PhysicsScene>().overlapCount(), 1);
}

TEST_F(TriggerTest, SceneFilesNameTheColliders) {
    Engine::WorldComponents::Register();
    const auto tree = Engine::Json::parse(R"({
        "name": "Room", "layer": 8,
        "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 6]}}],
        "children": [
          {"name": "Ball", "components": [{"type": "SphereCollider", "fields": {"radius": 0.25, "center": [1, 0, 0]}}]},
          {"name": "Guest", "components": [{"type": "CapsuleCollider",
            "fields": {"radius": 0.4, "height": 1.6, "direction": 2, "isTrigger": true}}]}]})");
    Ref<GameObject> room = Engine::Instantiate(Engine::Template::FromJson(tree, "Room"));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->layer, 8);
    Ref<BoxCollider> box = room->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->center, Vector3(0, 1, 0));
    EXPECT_EQ(box->size, Vector3(4, 2, 6));
    Ref<Engine::SphereCollider> ball = room->GetComponentInChildren<Engine::SphereCollider>();
    EXPECT_FLOAT_EQ(ball->radius, 0.25f);
    EXPECT_FALSE(ball->isTrigger);
    Ref<CapsuleCollider> guest = room->GetComponentInChildren<CapsuleCollider>();
    EXPECT_EQ(guest->direction, 2);
    EXPECT_FLOAT_EQ(guest->height, 1.6f);
    EXPECT_EQ(world->System<Engine::PhysicsScene>().colliderCount(), 3);
}

} // namespace
