// Lines and lights are scene data: what the files give is what the game and the window read.
#include <gtest/gtest.h>

#include "engine/anim/Light.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Vector3;

// Fixture for the tests that build components from JSON instead of setting them up in code.
class LineAndLightFiles : public TestSupport::EngineTest {
protected:
    // Registers the component types before the test body runs, since Instantiate has to turn names
    // such as "LineRenderer" and "Light" into components.
    LineAndLightFiles() { Engine::WorldComponents::Register(); }
};

TEST_F(LineAndLightFiles, EveryFieldReadsFromTheFile) {
    // Opened before parsing and instantiating, so an error logged while the fields are read fails
    // the test.
    Engine::LogCapture log;
    const auto tree = nlohmann::ordered_json::parse(R"({"name": "Lantern", "components": [
        {"type": "LineRenderer", "fields": {"startWidth": 0.4, "endWidth": 0.1, "useWorldSpace": false,
            "positions": [[0, 0, 0], [1, 0, 2]], "material": {"offset": [0.5, 0]}}},
        {"type": "Light", "fields": {"type": "Spot", "intensity": 2, "range": 6, "spotAngle": 45}}]})");
    Engine::Ref<Engine::GameObject> made = Engine::Instantiate(Engine::Template::FromJson(tree, "Lantern"));
    ASSERT_TRUE(made);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    auto line = made->GetComponent<Engine::LineRenderer>();
    EXPECT_FLOAT_EQ(line->startWidth, 0.4f);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 2));
    // The nested "material" object fills the line's own material; its "offset" becomes
    // mainTextureOffset.
    EXPECT_FLOAT_EQ(line->material.mainTextureOffset.x, 0.5f);
    auto light = made->GetComponent<Engine::Light>();
    EXPECT_EQ(light->type, Engine::Light::LightType::Spot);
    EXPECT_FLOAT_EQ(light->intensity, 2.0f);
    EXPECT_FLOAT_EQ(light->spotAngle, 45.0f);
}

TEST(LineRenderer, PositionsOutsideTheCountAreIgnored) {
    // This test does not use the engine fixture, so it makes its own world for the object to live
    // in.
    Engine::World world;
    auto line = Engine::GameObject::Create("Path")->AddComponent<Engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 0, 4});
    // With a count of 2 the valid indexes are 0 and 1. Writing to 2 or -1 neither grows the list
    // nor changes a point.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {3, 0, 4}}));
    // Reading past the end gives the zero vector.
    EXPECT_EQ(line->GetPosition(5), Vector3());
    // A negative count is taken as 0 and empties the line.
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

} // namespace
