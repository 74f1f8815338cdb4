/*
 * Checks how pad views turn state into visible objects: fill bars, furniture variants, the
 * cleaning point, the dish display and a bar that turns to the camera. Each test assembles a small
 * object tree by hand, wires the view's fields to it, then drives the view through its model, its
 * setter or a few frames. Results are read from active flags, texts, fill amounts and transforms.
 * Several tests make their calls in a set order, because a later check relies on what the earlier
 * call left behind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "places/common/ItemBonfirePlaceView.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemFillBarView.h"
#include "places/common/ItemReusablePointsView.h"
#include "flow/GameView.h"
#include "places/common/ItemRoomController.h"
#include "services/LoadResourceController.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;

class PadViewsTest : public TestSupport::EngineTest {
protected:
    // Destroys the roots that Make recorded. Children are not listed, as they hang under a root,
    // and an object already gone is skipped.
    ~PadViewsTest() override {
        for (auto& object : objects)
            if (object) Engine::SceneObject::DestroyImmediate(object);
    }
    Ref<GameObject> Make(const std::string& name, Ref<GameObject> parent = {}) {
        auto object = GameObject::Create(name);
        if (parent) object->transform().SetParent(&parent->transform());
        else objects.push_back(object);
        return object;
    }
    // A mesh set of `count` variants, every variant hidden.
    Ref<Level::ConstructionItemView> Variants(const std::string& name, int count) {
        // The position in Meshes is the variant number. Since the meshes start hidden, a variant
        // found showing later was switched on by the view.
        auto holder = Make(name);
        auto piece = holder->AddComponent<Level::ConstructionItemView>();
        for (int i = 0; i < count; ++i) {
            auto mesh = Make(name + std::to_string(i), holder);
            mesh->SetActive(false);
            piece->Meshes.push_back(mesh);
        }
        return piece;
    }
    // Reads each mesh's own flag, which does not depend on whether its parents are active.
    static std::vector<bool> Shown(const Level::ConstructionItemView& piece) {
        std::vector<bool> shown;
        for (const auto& mesh : piece.Meshes)
            shown.push_back(mesh->activeSelf());
        return shown;
    }
    std::vector<Ref<GameObject>> objects;
};

TEST_F(PadViewsTest, TheFillBarShowsWhileWorkIsPendingAndEmptiesAsItIsDone) {
    auto root = Make("bed");
    auto bar = root->AddComponent<Level::FillBarView>();
    bar->_holder = Make("holder", root);
    bar->_marker = Make("marker", root);
    bar->_fillImage = Make("fill", root)->AddComponent<Engine::Image>();
    auto view = root->AddComponent<Level::ItemReusablePointsView>();
    view->_fillBar = bar;
    // Constructing the pad is what hands its model to the view; the final argument comes back as
    // Area.
    Level::ItemRoomController pad(Ref<Engine::Transform>(&root->transform()), 1.0f, Level::ItemType::Clean, view, 2);
    EXPECT_EQ(view->Model(), &pad.Model()); // bound by the pad
    RunFrames(1);
    EXPECT_FALSE(bar->_holder->activeSelf()); // Duration 0: nothing to show
    EXPECT_FALSE(bar->_marker->activeSelf());

    struct Step {
        float duration, fill;
        bool shown;
    };
    // The fill is Duration / DurationNominal: 2.4 / 2.4 = 1 and 0.6 / 2.4 = 0.25. At Duration 0
    // the bar is hidden and its fill is not written, so the 0.25 of the step before remains.
    // Reordering the steps would change that last expected value.
    const Step steps[] = {{2.4f, 1.0f, true}, {0.6f, 0.25f, true}, {0.0f, 0.25f, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.duration);
        pad.Model().Duration = step.duration;
        pad.Model().DurationNominal = 2.4f;
        // No frame runs inside this loop, so SetChanged itself has to carry the new values to the
        // bar.
        pad.Model().SetChanged();
        EXPECT_EQ(bar->_holder->activeSelf(), step.shown);
        EXPECT_EQ(bar->_marker->activeSelf(), step.shown);
        EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount(), step.fill);
    }
    EXPECT_EQ(pad.Area, 2);
}

// The flag picks the piece, true for available and false for used, and the number picks the
// variant in it. Going from (false, 1) to (true, 2) must show available variant 2 and also clear
// variant 1 of the used piece.
TEST_F(PadViewsTest, ABedShowsItsLookForTheDecorationStyleAndPopsOnlyANewOne) {
    auto view = Make("bed")->AddComponent<Level::ItemReusableView>();
    view->_available = Variants("available", 3);
    view->_used = Variants("used", 3);
    view->SetVisual(false, 1);
    EXPECT_EQ(Shown(*view->_used), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Shown(*view->_available), (std::vector<bool>{false, false, false}));

    view->SetVisual(true, 2);
    EXPECT_EQ(Shown(*view->_available), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(*view->_used), (std::vector<bool>{false, false, false}));
    // Variant 2 already shown: no pop, the piece keeps its scale.
    view->_available->transform().SetLocalScale(Engine::Vector3::one());
    view->SetVisual(true, 2);
    EXPECT_EQ(view->_available->transform().localScale().x, 1.0f);
    EXPECT_EQ(Shown(*view->_available), (std::vector<bool>{false, false, true}));
}

// The three looks exclude one another: each state shows its own piece and hides whichever was
// showing before. With one variant per piece, index 0 is the one expected.
TEST_F(PadViewsTest, ABonfireSeatHasAWaitingLookBesideItsReusableOnes) {
    auto view = Make("seat")->AddComponent<Level::ItemBonfirePlaceView>();
    view->_available = Variants("available", 1);
    view->_used = Variants("used", 1);
    view->_waiting = Variants("waiting", 1);
    view->SetVisual(Level::ItemBonfirePlaceView::UsedState);
    EXPECT_EQ(Shown(*view->_used), (std::vector<bool>{true}));
    EXPECT_EQ(Shown(*view->_available), (std::vector<bool>{false}));
    EXPECT_EQ(Shown(*view->_waiting), (std::vector<bool>{false}));
    view->SetVisual(Level::ItemBonfirePlaceView::Seated);
    EXPECT_EQ(Shown(*view->_waiting), (std::vector<bool>{true}));
    EXPECT_EQ(Shown(*view->_used), (std::vector<bool>{false}));
    view->SetVisual(Level::ItemBonfirePlaceView::Available);
    EXPECT_EQ(Shown(*view->_available), (std::vector<bool>{true}));
    EXPECT_EQ(Shown(*view->_waiting), (std::vector<bool>{false}));
}

TEST_F(PadViewsTest, TheBedsCleaningPointFollowsTheRoomLevelWhileThereIsOne) {
    auto root = Make("bed");
    auto view = root->AddComponent<Level::ItemReusablePointsView>();
    auto radial = Make("radial", root);
    auto points = Make("points", root);
    // Points are added in level order, so level n finds child n at x = n + 1.
    for (int level = 0; level < 2; ++level)
        Make("point", points)->transform().SetPosition({static_cast<float>(level + 1), 0.0f, 5.0f});
    view->_fillBarRadial = Ref<Engine::Transform>(&radial->transform());
    view->_cleanPoint = Ref<Engine::Transform>(&points->transform());
    EXPECT_EQ(view->GetCleanTra(1)->position().x, 2.0f);
    // Has to come just before the call with 5: that call finds no such child and leaves the
    // transform at x = 1, where level 0 put it. Asked after level 1, it would still be at 2.
    EXPECT_EQ(view->GetCleanTra(0)->position().x, 1.0f);
    EXPECT_EQ(view->GetCleanTra(5)->position().x, 1.0f); // past the points: left where it is
}

// One wanted dish uses its own display, two use the merged one, and none hides the holder. The
// calls run on the same view, so each also proves that the display of the previous call was
// switched off.
TEST_F(PadViewsTest, TheDishDisplayShowsTheDishesStillWanted) {
    auto root = Make("table");
    auto display = root->AddComponent<Level::RepastView>();
    display->Holder = Make("holder", root);
    display->Marker = Make("marker", root);
    display->Canteen1 = Make("meat", root);
    display->Canteen2 = Make("rice", root);
    display->Merged = Make("both", root);
    display->Canteen1Text = Make("meatText", root)->AddComponent<Engine::Text>();
    display->Canteen2Text = Make("riceText", root)->AddComponent<Engine::Text>();
    display->MergedCanteen1Text = Make("bothMeat", root)->AddComponent<Engine::Text>();
    display->MergedCanteen2Text = Make("bothRice", root)->AddComponent<Engine::Text>();
    auto view = root->AddComponent<Level::ItemCanteenRepastView>();
    view->_canteenRepast = display;
    // The order in the expected lists is holder, first dish, second dish, merged.
    auto shown = [&] {
        return std::vector<bool>{display->Holder->activeSelf(), display->Canteen1->activeSelf(),
                                 display->Canteen2->activeSelf(), display->Merged->activeSelf()};
    };
    view->SetVisual(3, 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(display->Canteen1Text->text, "3");
    view->SetVisual(1, 2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(display->MergedCanteen1Text->text, "1");
    EXPECT_EQ(display->MergedCanteen2Text->text, "2");
    view->SetVisual(0, 4);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(display->Canteen2Text->text, "4");
    view->SetVisual(0, 0); // holder and marker off, the displays untouched
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(display->Marker->activeSelf());
}

TEST_F(PadViewsTest, AFillBarOnTheCameraPictureTurnsTowardTheCamera) {
    auto rig = Make("rig");
    auto gameView = rig->AddComponent<UI::GameView>();
    gameView->CameraController = rig->AddComponent<::CameraController>();
    auto eye = Make("camera");
    eye->tag = Engine::Camera::kMainCameraTag;
    eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto camera = eye->AddComponent<Engine::Camera>();
    gameView->CameraController->Camera = camera;
    auto& hub = LoadResourceController::GetInstance();
    // The view finds the camera through this shared hub, so the pointer must be set before frames
    // run.
    hub.mGameView = gameView.Get();

    auto pad = Make("pad");
    pad->transform().SetPosition({3.0f, 0.0f, 0.0f});
    auto bar = Make("bar", pad)->AddComponent<Level::FillBarView>();
    auto view = pad->AddComponent<Level::ItemFillBarView>();
    view->_fillBar = bar;
    const Engine::Quaternion start = bar->transform().rotation();
    RunFrames(30);
    const Engine::Vector3 facing = bar->transform().forward();
    const Engine::Vector3 toCamera = (eye->transform().position() - bar->transform().position()).normalized();
    // A dot product above 0.99 allows about 8 degrees of error, so the bar need not face the
    // camera exactly after 30 frames.
    EXPECT_GT(Engine::Vector3::Dot(facing, toCamera), 0.99f);

    // Behind the camera: the bar keeps its rotation.
    pad->transform().SetPosition({0.0f, 0.0f, -20.0f});
    // Undoes the turn made above, so that any turning during the next frames would show against
    // the starting rotation.
    bar->transform().SetRotation(start);
    RunFrames(5);
    EXPECT_GT(Engine::Quaternion::Dot(bar->transform().rotation(), start), 0.999999f);
    // The hub outlives this test while the rig is destroyed with the fixture, so a pointer left
    // here would dangle. The checks above are EXPECTs, which do not return early, so this line is
    // reached even when one fails.
    hub.mGameView = nullptr;
}

} // namespace
} // namespace Game::Testing
