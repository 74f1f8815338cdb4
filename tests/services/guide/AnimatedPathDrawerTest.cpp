// The guide's path line on a small baked floor with a wall in the way.
#include "services/guide/AnimatedPathDrawer.h"
#include "services/guide/AnimatedPathVisualizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavMesh.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::NavBox;
using Engine::Vector3;
using Game::Guide::AnimatedPathDrawer;

// The nav mesh is shared state: it is baked before the drawer is made and cleared after each test,
// so one test's floor does not reach the next. The floor's top lies at y = 0 and reaches 10 units
// each way. The wall spans x from -6 to 6, so a route between z = -5 and z = 5 has to go round one
// of its ends.
class AnimatedPathDrawerTest : public TestSupport::EngineTest {
protected:
    AnimatedPathDrawerTest() {
        const std::vector<NavBox> boxes = {
            {{0, -0.5f, 0}, {20, 1, 20}, Engine::Quaternion::identity(), NavBox::Kind::Walkable},
            {{0, 1, 0}, {12, 2, 1}, Engine::Quaternion::identity(), NavBox::Kind::Obstacle},
        };
        EXPECT_TRUE(Engine::NavMesh::Bake(boxes, "test"));
        drawer = AnimatedPathDrawer::FindOrCreate();
        RunFrames(1); // Start
    }
    ~AnimatedPathDrawerTest() override { Engine::NavMesh::Clear(); }

    // Reads the value the shader gets, so a test can compare it with the component's own
    // IsVisible().
    float Visible() const { return drawer->lineRenderer->material.GetFloat("_IsVisible"); }

    Engine::Ref<AnimatedPathDrawer> drawer;
};

TEST_F(AnimatedPathDrawerTest, ThePathManagerIsMadeOnceAndStartsHidden) {
    ASSERT_TRUE(drawer);
    EXPECT_EQ(AnimatedPathDrawer::FindOrCreate(), drawer);
    ASSERT_TRUE(drawer->lineRenderer);
    EXPECT_TRUE(drawer->hasArrowMaterial) << "Materials/FlowingArrow among the built-in resources";
    EXPECT_EQ(drawer->lineRenderer->material.shader, "Scene/FlowingArrow");
    EXPECT_EQ(drawer->lineRenderer->textureMode, Engine::LineRenderer::TextureMode::Tile);
    EXPECT_FALSE(drawer->IsVisible());
    EXPECT_EQ(Visible(), 0.0f);
}

TEST_F(AnimatedPathDrawerTest, TheLineFollowsTheCornersRaisedAndKeepsItsLastShapeWhenTheTargetIsOutOfReach) {
    // The form with one argument gives only a start and relies on a target remembered from an
    // earlier call.
    drawer->DrawPath({0, 0, -5});
    EXPECT_EQ(drawer->lineRenderer->positionCount(), 0) << "no target yet: nothing";
    EXPECT_FALSE(drawer->IsVisible());

    drawer->DrawPath({0, 0, -5}, {0, 0, 5});
    const std::vector<Vector3> points = drawer->lineRenderer->positions();
    // Start, at least one corner and end; two points would be a straight line through the wall.
    ASSERT_GE(points.size(), 3u) << "around the wall";
    for (const Vector3& point : points)
        EXPECT_NEAR(point.y, drawer->arrowHeight, 0.1f); // the mesh lies within a cell of the floor
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).magnitude();
    EXPECT_NEAR(drawer->pathLength, length, 1e-3f);
    // The straight distance from z = -5 to z = 5 is 10, so a detour must be longer.
    EXPECT_GT(drawer->pathLength, 10.0f);
    EXPECT_TRUE(drawer->IsVisible());
    EXPECT_EQ(Visible(), 1.0f);

    // Hidden first, so that the visible state below can only come from DrawPath, which shows the
    // line even when it finds no new route.
    drawer->SetVisible(false);
    drawer->DrawPath({0, 0, -5}, {100, 0, 100});
    EXPECT_EQ(drawer->lineRenderer->positions(), points) << "out of reach: the last line stays";
    EXPECT_TRUE(drawer->IsVisible());

    // This start is beside the wall's end, from where the earlier target (0, 0, 5) is within
    // reach. Unchanged points therefore show that the failed target has replaced it.
    drawer->DrawPath({6.5f, 0, -5}); // on toward the last target... which is out of reach
    EXPECT_EQ(drawer->lineRenderer->positions(), points);
    drawer->SetVisible(false);
    EXPECT_EQ(Visible(), 0.0f);
}

TEST_F(AnimatedPathDrawerTest, TheDashedLineDrawsClearsAndRunsItsDashesAlongItsLength) {
    auto holder = Engine::GameObject::Create("Dashes");
    auto dashes = holder->AddComponent<Game::Guide::AnimatedPathVisualizer>();
    RunFrames(1);
    ASSERT_TRUE(dashes->lineRenderer);
    EXPECT_EQ(dashes->lineRenderer->material.shader, "Custom/DashedLine");
    EXPECT_FALSE(dashes->IsHasPath());
    dashes->DrawPath({0, 0, -5});
    EXPECT_FALSE(dashes->IsHasPath()) << "no target yet";
    dashes->DrawPath({0, 0, -5}, {0, 0, 5});
    ASSERT_TRUE(dashes->IsHasPath());
    for (const Vector3& point : dashes->lineRenderer->positions())
        EXPECT_NEAR(point.y, dashes->heightOffset, 0.1f);
    RunFrames(30); // half a second at 2 units a second
    // The material gets the negated offset, so the two values have to move together.
    EXPECT_NEAR(dashes->lineRenderer->material.GetFloat("_DashOffset"), -dashes->dashOffset, 1e-6f);
    // About 1 unit is expected, which lies between 0.5 and a path length of more than 10.
    EXPECT_GT(dashes->dashOffset, 0.5f);
    EXPECT_LT(dashes->dashOffset, dashes->pathLength);
    dashes->ClearPath();
    EXPECT_FALSE(dashes->IsHasPath());
    // Had ClearPath kept the target (0, 0, 5), this call would draw a path again.
    dashes->DrawPath({0, 0, -5});
    EXPECT_FALSE(dashes->IsHasPath()) << "cleared: no target any more";
}

} // namespace
