// Scene and template files: component registry, references, copies.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSerializer.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::Json;
using Engine::Ref;

// Wooden is Door's initial kind, so a test can tell a kind that was read (Jade) from one left
// alone.
enum class DoorKind { Wooden, Iron, Jade };

// Notes in Awake whether rings was already 3, which holds only if the fields were filled in
// beforehand. In kDoorTree this component is disabled, and Awake is still expected to run. The
// flag is not registered as a field, so it is not part of the file format.
class Bell : public Engine::MonoBehaviour {
public:
    int rings = 0;
    bool awakeSawRings = false;
    void Awake() override { awakeSawRings = rings == 3; }
};

// Carries one member for each kind of value the tests read from a file: numbers, text, enum,
// vectors, colour, lists, references and a template. The initial values written here differ from
// those in kDoorTree, so a field that was skipped fails the comparison.
class Door : public Engine::MonoBehaviour {
public:
    int cost = 0;
    float speed = 0.0f;
    double weight = 0.0;
    std::string label;
    bool locked = false;
    DoorKind kind = DoorKind::Wooden;
    Engine::Vector2 size;
    Engine::Vector3 hinge;
    Engine::Color paint;
    std::vector<int> steps;
    Ref<GameObject> frame;
    Ref<Bell> bell;
    std::vector<Ref<GameObject>> guests;
    Engine::Template guestTemplate;
};

// Runs from the fixture's constructor, so the same names are registered again for each test in the
// process.
void RegisterTypes() {
    Engine::ComponentRegistry::RegisterEnum<DoorKind>(
        {{"Wooden", DoorKind::Wooden}, {"Iron", DoorKind::Iron}, {"Jade", DoorKind::Jade}});
    Engine::ComponentRegistry::Register<Bell>("Bell").Field("rings", &Bell::rings);
    // The strings are the keys looked up under "fields" and also appear in error messages, as in
    // "Door.cost".
    Engine::ComponentRegistry::Register<Door>("Door")
        .Field("cost", &Door::cost)
        .Field("speed", &Door::speed)
        .Field("weight", &Door::weight)
        .Field("label", &Door::label)
        .Field("locked", &Door::locked)
        .Field("kind", &Door::kind)
        .Field("size", &Door::size)
        .Field("hinge", &Door::hinge)
        .Field("paint", &Door::paint)
        .Field("steps", &Door::steps)
        .Field("frame", &Door::frame)
        .Field("bell", &Door::bell)
        .Field("guests", &Door::guests)
        .Field("guestTemplate", &Door::guestTemplate);
}

// The ids serve as targets for {"ref": ...} entries. The door refers to "frame" and "bellObject",
// which come later in the text, so references cannot be settled until those objects exist. "bell"
// names the id of the object that holds the Bell, not of the component, and must still end up as
// the component. The guests list mixes a child, a null and the root itself.
const char* kDoorTree = R"({
  "name": "Entrance", "tag": "Need", "layer": 3, "id": "root",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [
    {"type": "Door", "id": "door", "fields": {
      "cost": 120, "speed": 1.5, "weight": 2.25, "label": "正门", "locked": true, "kind": "Jade",
      "size": [2, 3], "hinge": [0.5, 0, 0], "paint": "#FF800080", "steps": [1, 2, 3],
      "frame": {"ref": "frame"}, "bell": {"ref": "bellObject"},
      "guests": [{"ref": "frame"}, null, {"ref": "root"}],
      "guestTemplate": "Prefabs/Guest"}}
  ],
  "children": [
    {"name": "Frame", "id": "frame", "active": false},
    {"name": "BellHolder", "id": "bellObject",
     "components": [{"type": "Bell", "id": "bell", "enabled": false, "fields": {"rings": 3}}]}
  ]
})";

class SceneFiles : public TestSupport::EngineTest {
protected:
    SceneFiles() { RegisterTypes(); }
};

// Shared by the test of the first load and the test of the written copy, so both are held to the
// same values. A fatal assertion in here ends this helper, not the test that called it.
void ExpectDoorMatches(const GameObject& root) {
    Ref<Door> door = root.GetComponent<Door>();
    ASSERT_TRUE(door);
    EXPECT_EQ(door->cost, 120);
    EXPECT_FLOAT_EQ(door->speed, 1.5f);
    EXPECT_DOUBLE_EQ(door->weight, 2.25);
    EXPECT_EQ(door->label, "正门");
    EXPECT_TRUE(door->locked);
    EXPECT_EQ(door->kind, DoorKind::Jade);
    EXPECT_EQ(door->size, Engine::Vector2(2, 3));
    EXPECT_EQ(door->hinge, Engine::Vector3(0.5f, 0, 0));
    // In "#FF800080" the pairs are red, green, blue and alpha. Green and alpha are both hex 80,
    // which is 128, so 128 / 255 or about 0.502; a swapped channel order would move them.
    EXPECT_NEAR(door->paint.g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(door->paint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(door->steps, std::vector<int>({1, 2, 3}));
    EXPECT_EQ(door->guestTemplate.path(), "Prefabs/Guest");

    // Frame is inactive in the tree, so Find has to return inactive children too.
    const Engine::Transform& frame = *root.transform().Find("Frame");
    const Engine::Transform& holder = *root.transform().Find("BellHolder");
    // References point into this very tree.
    EXPECT_EQ(door->frame.Get(), &frame.gameObject());
    EXPECT_EQ(door->bell.Get(), holder.gameObject().GetComponent<Bell>().Get());
    ASSERT_EQ(door->guests.size(), 3u);
    EXPECT_EQ(door->guests[0].Get(), &frame.gameObject());
    // The null entry keeps its place, which is why the list has three elements and the root is at
    // index 2.
    EXPECT_FALSE(door->guests[1]);
    EXPECT_EQ(door->guests[2].Get(), &root);

    EXPECT_EQ(root.tag, "Need");
    EXPECT_EQ(root.layer, 3);
    EXPECT_FALSE(frame.gameObject().activeSelf());
    EXPECT_FALSE(door->bell->enabled());
    // Compared with a tolerance, since an angle worked out from a floating-point rotation need not
    // be exactly 90.
    EXPECT_NEAR(root.transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(root.transform().localScale(), Engine::Vector3(2, 2, 2));
}

TEST_F(SceneFiles, TemplateReadsEveryFieldKindAndResolvesInternalReferences) {
    const Engine::Template source = Engine::Template::FromJson(Json::parse(kDoorTree), "Entrance");
    Ref<GameObject> made = Engine::Instantiate(source);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "Entrance(Clone)");
    ExpectDoorMatches(*made);
    // Fields are in place before Awake.
    EXPECT_TRUE(made->GetComponentInChildren<Bell>(true)->awakeSawRings);
}

TEST_F(SceneFiles, WrittenTreeReadsBackTheSame) {
    Ref<GameObject> first =
        Engine::Instantiate(Engine::Template::FromJson(Json::parse(kDoorTree), "Entrance"));
    // Writes the live object, not the JSON it came from, so what was lost on loading or on writing
    // would be missing from the second tree.
    const Json written = Engine::SceneSerializer::WriteObject(*first);
    Ref<GameObject> second = Engine::Instantiate(Engine::Template::FromJson(written, "written"));
    ASSERT_TRUE(second);
    ExpectDoorMatches(*second);
    // The copy must refer to its own Frame. Sharing the first tree's would mean that the written
    // reference was not tied to the written tree.
    EXPECT_NE(second->GetComponent<Door>()->frame, first->GetComponent<Door>()->frame);
    // Written again, the copy gives the same text (names aside).
    second->name = first->name;
    // Equal text also requires that any ids made up while writing follow the shape of the tree and
    // not the particular objects.
    EXPECT_EQ(Engine::SceneSerializer::WriteObject(*second).dump(), written.dump());
}

TEST_F(SceneFiles, CopyOfALiveObjectKeepsOutsideReferences) {
    Ref<GameObject> original =
        Engine::Instantiate(Engine::Template::FromJson(Json::parse(kDoorTree), "Entrance"));
    Ref<GameObject> outside = GameObject::Create("street");
    // Added to the live object after loading, so the list mixes references into the tree with one
    // that points out of it.
    original->GetComponent<Door>()->guests.push_back(outside);
    // Given a component, Instantiate copies the whole object with its children and returns the
    // matching component of the copy.
    Ref<Door> copy = Engine::Instantiate(original->GetComponent<Door>());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), original->GetComponent<Door>().Get());
    EXPECT_EQ(copy->guests.back(), outside);
    // References inside the copied tree are redirected to the copy's own children, while the one
    // to "street" above stays as it was.
    EXPECT_EQ(copy->frame.Get(), &copy->transform().Find("Frame")->gameObject());
}

TEST_F(SceneFiles, PlacedCopyUnderAParentTakesTheGivenWorldPose) {
    Ref<GameObject> parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    Ref<GameObject> made =
        Engine::Instantiate(Engine::Template::FromJson(Json::parse(kDoorTree), "Entrance"),
                            Engine::Vector3(0, 0, 5), Engine::Quaternion::identity(), &parent->transform());
    EXPECT_EQ(made->transform().parent().Get(), &parent->transform());
    // The pose passed in wins over the position [1, 2, 3] stored in the template.
    EXPECT_EQ(made->transform().position(), Engine::Vector3(0, 0, 5));
    // The parent sits at x = 10 without rotation or scaling, so world x = 0 becomes local 0 - 10 =
    // -10.
    EXPECT_EQ(made->transform().localPosition(), Engine::Vector3(-10, 0, 5));
}

TEST_F(SceneFiles, BadEntriesAreLoggedAndTheRestLoads) {
    Engine::LogCapture log;
    // Five faults in one tree: an unknown component type, text for a number, an unknown field, an
    // unregistered enum name and a reference to an absent id. The valid speed stands among them to
    // show that the rest of the component is still read.
    const Json tree = Json::parse(R"({
      "name": "Broken",
      "components": [
        {"type": "NoSuchType"},
        {"type": "Door", "fields": {"cost": "many", "nope": 1, "kind": "Paper", "frame": {"ref": "missing"}, "speed": 4}}
      ]})");
    Ref<GameObject> made = Engine::Instantiate(Engine::Template::FromJson(tree, "Broken"));
    ASSERT_TRUE(made);
    Ref<Door> door = made->GetComponent<Door>();
    ASSERT_TRUE(door);
    // A value that cannot be read leaves the member at its initial value: 0 here, and Wooden for
    // the kind below.
    EXPECT_EQ(door->cost, 0);
    EXPECT_EQ(door->kind, DoorKind::Wooden);
    EXPECT_FLOAT_EQ(door->speed, 4.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NoSuchType"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Door.cost"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Door.nope"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Paper"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "missing"));
}

TEST_F(SceneFiles, TemplateFilesComeFromTheTemplatesFolder) {
    // The content path is shared by the whole process, so the old one is remembered and put back.
    const std::filesystem::path previous = Engine::Application::contentPath();
    const std::filesystem::path content = dataFolder.path() / "content";
    std::filesystem::create_directories(content / "templates" / "Prefabs");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(content / "templates" / "Prefabs" / "Lantern.json")
        << R"({"name": "Lantern", "components": [{"type": "Bell", "fields": {"rings": 2}}]})";
    Engine::Application::SetContentPath(content);
    // The name has neither folder nor extension: "Prefabs/Lantern" stands for
    // templates/Prefabs/Lantern.json under the content path.
    const Engine::Template lantern = Engine::Template::Load("Prefabs/Lantern");
    Ref<GameObject> first =
        Engine::Instantiate(lantern, Engine::Vector3(1, 0, 0), Engine::Quaternion::identity());
    // Built from the path without Load, as a template field would be; it has to give the same
    // object while the test folder is still the content path.
    Ref<GameObject> second = Engine::Instantiate(Engine::Template("Prefabs/Lantern"));
    // Restored ahead of the fatal assertions, so a failure below cannot leave later tests on this
    // folder.
    Engine::Application::SetContentPath(previous);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->GetComponent<Bell>()->rings, 2);
    EXPECT_EQ(second->GetComponent<Bell>()->rings, 2);
    EXPECT_EQ(first->transform().position(), Engine::Vector3(1, 0, 0));
    EXPECT_NE(first, second);
}

TEST_F(SceneFiles, MissingTemplateInstantiatesToNull) {
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Instantiate(Engine::Template::Load("Prefabs/NotThere")));
    // A path that climbs out of the templates folder also gives null, and the log must then
    // contain "refused".
    EXPECT_FALSE(Engine::Instantiate(Engine::Template::Load("../outside")));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refused"));
}

} // namespace
