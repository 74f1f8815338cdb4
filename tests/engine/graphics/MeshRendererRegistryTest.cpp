// The window finds what to draw through each world's list of visible renderers.
#include "engine/graphics/MeshRendererRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::MeshRenderer;
using Engine::MeshRendererRegistry;
using Engine::Ref;

// Keeps the registry's own order, so the tests below check the order of joining as well as
// membership.
std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const MeshRenderer* renderer : MeshRendererRegistry::OfCurrentWorld())
        names.push_back(renderer->gameObject().name);
    return names;
}

using Names = std::vector<std::string>;

class MeshRendererRegistryTest : public TestSupport::EngineTest {
protected:
    Ref<MeshRenderer> Made(const std::string& name) { return GameObject::Create(name)->AddComponent<MeshRenderer>(); }

    // Members are initialised in the order declared, so the renderers join as A, B, C before each
    // test body runs.
    Ref<MeshRenderer> a = Made("A");
    Ref<MeshRenderer> b = Made("B");
    Ref<MeshRenderer> c = Made("C");
};

TEST_F(MeshRendererRegistryTest, OnlyEnabledRenderersOnActiveObjectsAreListed) {
    EXPECT_EQ(Listed(), (Names{"A", "B", "C"}));
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Listed(), (Names{"C"}));
    a->SetEnabled(true);
    b->gameObject().SetActive(true);
    // A renderer that comes back joins at the end: C never left, then A and B follow in the order
    // they were switched on again.
    EXPECT_EQ(Listed(), (Names{"C", "A", "B"}));
}

TEST_F(MeshRendererRegistryTest, ARendererUnderAnInactiveParentJoinsWhenTheParentWakes) {
    Ref<GameObject> parent = GameObject::Create("Parent");
    parent->SetActive(false);
    Ref<MeshRenderer> child = Made("Child");
    // The child starts out active with no parent, and moving it under the inactive parent is what
    // takes it off the list.
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_EQ(Listed(), (Names{"A", "B", "C"}));
    parent->SetActive(true);
    EXPECT_EQ(Listed(), (Names{"A", "B", "C", "Child"}));
}

TEST_F(MeshRendererRegistryTest, DestroyedRenderersAndObjectsLeave) {
    // Covers three ways out: destroying only the component, destroying the object that owns it,
    // and a delayed destruction that keeps C listed until a frame has run.
    Engine::SceneObject::DestroyImmediate(a);
    Engine::SceneObject::DestroyImmediate(b->gameObject());
    Engine::SceneObject::Destroy(c->gameObject()); // at the end of the frame
    EXPECT_EQ(Listed(), (Names{"C"}));
    RunFrames(1);
    EXPECT_EQ(Listed(), (Names{}));
}

} // namespace
