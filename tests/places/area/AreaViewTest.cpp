/*
 * Checks an area view and a zoom component on small object trees built by hand, without a hotel
 * scene. Build fills the holders while the root is inactive and then switches it on, so the view
 * wakes with everything in place. The tests then compare which meshes are active with the level
 * last passed to the view. The zoom test stands apart and only listens on the event bus.
 */
#include "places/area/AreaView.h"

#include <gtest/gtest.h>

#include <string>

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/EventManager.h"
#include "places/area/AreaItemZoomIn.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Game::Level::AreaView;
using Game::Level::ConstructionItemView;
using Game::Level::HotelWallView;

class AreaViewTest : public TestSupport::EngineTest {
protected:
    Ref<GameObject> Child(const std::string& name, const Ref<GameObject>& parent) {
        auto object = GameObject::Create(name);
        object->transform().SetParent(&parent->transform());
        return object;
    }
    // The position in Meshes is the variant number, so `count` sets how many levels the piece can
    // tell apart.
    Ref<ConstructionItemView> Piece(const std::string& name, const Ref<GameObject>& parent, int count = 2) {
        auto object = Child(name, parent);
        auto piece = object->AddComponent<ConstructionItemView>();
        for (int i = 0; i < count; ++i)
            piece->Meshes.push_back(Child(name + std::to_string(i), object));
        return piece;
    }
    Ref<HotelWallView> Wall(const std::string& name, const Ref<GameObject>& parent, int hideOnArea) {
        auto piece = Piece(name, parent);
        // The wall component shares its object with the piece, so the meshes are children of the
        // wall too.
        auto wall = piece->gameObject().AddComponent<HotelWallView>();
        wall->HideOnArea = hideOnArea;
        wall->Walls = piece;
        return wall;
    }
    // Reads activeSelf, so the parents' state does not matter. A variant of -1 means all meshes
    // are off.
    static bool Shows(const ConstructionItemView& piece, int variant) {
        for (int i = 0; i < static_cast<int>(piece.Meshes.size()); ++i)
            if (piece.Meshes[static_cast<std::size_t>(i)]->activeSelf() != (i == variant)) return false;
        return true;
    }

    // An area view built inactive, its holders filled, then woken.
    Ref<AreaView> Build() {
        root = GameObject::Create("area");
        // Must come before AddComponent: on an active object the view would wake at once, with its
        // holders still unset.
        root->SetActive(false);
        floors = Child("floors", root);
        hiding = Child("hiding", root);
        permanent = Child("permanent", root);
        special = Child("special", root);
        boxes = Child("boxes", root);
        floor = Piece("floor", floors, 3);
        toArea2 = Wall("toArea2", hiding, 2);
        outer = Piece("outer", permanent);
        Child("box0", boxes);
        Child("box1", boxes);
        auto view = root->AddComponent<AreaView>();
        view->_floorsHolder = floors;
        view->_hidingWallsHolder = hiding;
        view->_permanentWallsHolder = permanent;
        view->_specialHidingWallsHolder = special;
        view->ItemBoxViews = Ref<Engine::Transform>(&boxes->transform());
        root->SetActive(true);
        return view;
    }

    Ref<GameObject> root, floors, hiding, permanent, special, boxes;
    Ref<ConstructionItemView> floor, outer;
    Ref<HotelWallView> toArea2;
};

TEST_F(AreaViewTest, WakingCollectsTheFourGroupsAndHidesThePrizeBoxes) {
    auto view = Build();
    EXPECT_EQ(view->Floors().size(), 1u);
    ASSERT_EQ(view->HidingWallsViews().size(), 1u);
    EXPECT_EQ(view->HidingWallsViews()[0], toArea2);
    EXPECT_EQ(view->PermanentWalls().size(), 1u);
    // The `special` holder was given no children, so its group is empty.
    EXPECT_TRUE(view->EntityHidingWallsViews().empty());
    for (int i = 0; i < boxes->transform().childCount(); ++i)
        EXPECT_FALSE(boxes->transform().GetChild(i).gameObject().activeSelf());
}

TEST_F(AreaViewTest, EachGroupHidesAndShowsItsLevelVariant) {
    auto view = Build();
    // Levels count from 1 and meshes from 0, so level 2 shows mesh 1.
    view->UpdateFloors(2);
    view->UpdateHidingWalls(1);
    // A level beyond the last variant shows the last one: level 5 on two meshes gives mesh 1.
    view->UpdatePermanentWalls(5);
    view->UpdateSpecialHidingWalls(1); // an empty group does nothing
    EXPECT_TRUE(Shows(*floor, 1));
    EXPECT_TRUE(Shows(*toArea2->Walls, 0));
    EXPECT_TRUE(Shows(*outer, 1));
    view->HideFloors();
    view->HideHidingWalls();
    view->HidePermanentWalls();
    view->HideSpecialHidingWalls();
    EXPECT_TRUE(Shows(*floor, -1));
    EXPECT_TRUE(Shows(*toArea2->Walls, -1));
    EXPECT_TRUE(Shows(*outer, -1));
}

TEST_F(AreaViewTest, TheRevealCallsTheCameraWithTheAreaNumber) {
    auto object = GameObject::Create("zoom");
    auto zoom = object->AddComponent<Game::Level::AreaItemZoomIn>();
    zoom->_plot = "2";
    std::string heard;
    auto& bus = Events::EventManager::Instance();
    bus.onEvent(Game::Config::ConstConfig::Event_AllCameraZoomIn, this,
                [&heard](const std::any& payload) { heard = std::any_cast<std::string>(payload); });
    zoom->ZoomIn();
    // The listener writes to the local `heard`, so it has to be removed before the test returns.
    bus.offEvent(Game::Config::ConstConfig::Event_AllCameraZoomIn, this);
    EXPECT_EQ(heard, "2");
}

} // namespace
