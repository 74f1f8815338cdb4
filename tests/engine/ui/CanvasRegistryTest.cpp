/*
 * Checks the list of root canvases in the order in which they are drawn. The tests change canvases
 * directly, by field, activity, parent, scene or destruction, and then ask for the list again, so
 * a change has to show at the next query. Order goes by scene, then sorting order, then creation.
 * Names stand in for the canvases when lists are compared.
 */
#include "engine/ui/CanvasRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

std::vector<std::string> Names(const std::vector<Ref<Canvas>>& canvases) {
    std::vector<std::string> names;
    for (const Ref<Canvas>& canvas : canvases)
        names.push_back(canvas->name());
    return names;
}

using Names_ = std::vector<std::string>;

// Three root canvases made in the order A, B, C; the list the event system and the window share
// follows every change to them without a scene search.
class CanvasRegistryTest : public ::testing::Test {
protected:
    // Has to come first: members are built in this order, and the three canvases are made through
    // the scene.
    Testing::UiTestScene scene;
    Ref<GameObject> a = scene.MakeCanvas("A");
    Ref<GameObject> b = scene.MakeCanvas("B");
    Ref<GameObject> c = scene.MakeCanvas("C");
};

TEST_F(CanvasRegistryTest, SortingOrderFirstThenCreationOrder) {
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"A", "B", "C"}));
    a->GetComponent<Canvas>()->sortingOrder = 2;
    c->GetComponent<Canvas>()->sortingOrder = -1;
    // The orders are now C = -1, B = 0 and A = 2, and the lowest is drawn first.
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"C", "B", "A"}));
}

TEST_F(CanvasRegistryTest, DisabledInactiveAndDestroyedCanvasesLeaveAndComeBackInTheirPlace) {
    a->GetComponent<Canvas>()->SetEnabled(false);
    b->SetActive(false);
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"C"}));
    b->SetActive(true);
    a->GetComponent<Canvas>()->SetEnabled(true);
    // Both return to their old places in front of C, not to the end of the list.
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"A", "B", "C"}));
    SceneObject::DestroyImmediate(b);
    // Destroys just the component, whereas B went with its whole object; either way the canvas
    // leaves the list.
    SceneObject::DestroyImmediate(c->GetComponent<Canvas>());
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"A"}));
}

TEST_F(CanvasRegistryTest, NestedAndWorldSpaceCanvasesAreNotScreenRoots) {
    Ref<GameObject> nested = scene.MakeCanvas("Nested");
    // Under B, the nested canvas is no longer a root, though it is still active.
    nested->transform().SetParent(&b->transform(), false);
    c->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"A", "B"}));
    EXPECT_EQ(Names(Canvas::WorldSpaceRoots()), (Names_{"C"}));
    nested->transform().SetParent(nullptr, false);
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"A", "B", "Nested"}));
}

TEST_F(CanvasRegistryTest, ALaterSceneDrawsAfterAnEarlierOneWhateverTheCreationOrder) {
    const Scene later = scene.world.CreateScene("later");
    scene.world.MoveGameObjectToScene(*a, later);
    // A was created first and still comes last, because its scene was made after the one that
    // holds B and C.
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"B", "C", "A"}));
}

TEST_F(CanvasRegistryTest, OnlyTheCurrentWorldsCanvasesAreListed) {
    {
        // The inner block ends this world's life after the first one has become current again. The
        // last check then shows that its end leaves the first world's list intact.
        World other;
        other.MakeCurrent();
        scene.MakeCanvas("Elsewhere");
        EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"Elsewhere"}));
        scene.world.MakeCurrent();
        EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"A", "B", "C"}));
    }
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (Names_{"A", "B", "C"}));
}

} // namespace
} // namespace Engine
