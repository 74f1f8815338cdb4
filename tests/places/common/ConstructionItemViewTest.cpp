/*
 * Checks how a construction piece picks which of its variant meshes is shown, by level or by
 * index, how its pop animation scales it, and how a place gathers such pieces as walls. Pieces are
 * built by hand with all variants visible, and the visible ones are read back as a text of 0s and
 * 1s. Levels count from 1 and are capped at the last variant, while indices count from 0 and hide
 * everything when out of range.
 */
#include "places/common/ConstructionItemView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "places/common/PlaceWithWallsView.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Game::Level::ConstructionItemView;

// A piece with `count` variants, children of its object, all shown at first.
Ref<ConstructionItemView> MakePiece(const std::string& name, int count, Engine::Transform* parent = nullptr) {
    auto object = GameObject::Create(name);
    // Without a parent the piece stays at the root of the scene.
    if (parent) object->transform().SetParent(parent);
    auto piece = object->AddComponent<ConstructionItemView>();
    for (int i = 0; i < count; ++i) {
        auto variant = GameObject::Create(name + "_" + std::to_string(i));
        variant->transform().SetParent(&object->transform());
        // The order of this list is what levels and indices refer to.
        piece->Meshes.push_back(variant);
    }
    return piece;
}

// Which variants are shown, as a text ("010": the second).
std::string Shown(const ConstructionItemView& piece) {
    // One character per variant in list order, so a piece without variants gives an empty text.
    std::string shown;
    for (const auto& mesh : piece.Meshes)
        shown += mesh->activeSelf() ? '1' : '0';
    return shown;
}

class ConstructionItemViewTest : public TestSupport::EngineTest {};

struct LevelCase {
    int level;
    const char* shown;
};

TEST_F(ConstructionItemViewTest, ALevelShowsItsVariantTheLastPastTheListAndNoneAtZeroOrBelow) {
    // Level n shows variant n - 1: level 2 gives "010". Level 7 is past the three variants and is
    // capped at the third.
    const LevelCase cases[] = {{1, "100"}, {2, "010"}, {3, "001"}, {7, "001"}, {0, "000"}, {-2, "000"}};
    // One piece serves all cases, so each starts from what the last one left; level 0 has the
    // "001" of level 7 to hide.
    auto piece = MakePiece("wall", 3);
    for (const auto& c : cases) {
        piece->MeshesVisibilityLvl(c.level);
        EXPECT_EQ(Shown(*piece), c.shown) << "level " << c.level;
    }
}

TEST_F(ConstructionItemViewTest, APieceWithoutVariantsIgnoresLevelsAndIndices) {
    auto piece = MakePiece("empty", 0);
    piece->MeshesVisibilityLvl(2);
    piece->MeshesVisibilityIndex(0);
    piece->HideAllMeshes();
    EXPECT_TRUE(piece->Meshes.empty());
}

TEST_F(ConstructionItemViewTest, AnIndexShowsOnlyItsVariantAndOneOutsideTheListHidesAll) {
    auto piece = MakePiece("bed", 3);
    piece->MeshesVisibilityIndex(1);
    EXPECT_EQ(Shown(*piece), "010");
    // Index 3 is one past the end and, unlike a level, is not capped.
    piece->MeshesVisibilityIndex(3);
    EXPECT_EQ(Shown(*piece), "000");
    // Shows one variant first, so that HideAllMeshes has something to hide.
    piece->MeshesVisibilityIndex(0);
    piece->HideAllMeshes();
    EXPECT_EQ(Shown(*piece), "000");
}

TEST_F(ConstructionItemViewTest, APopRunsOnlyWhenTheVariantIsNotShownAndEndsAtUnitScale) {
    auto piece = MakePiece("bed", 3);
    piece->MeshesVisibilityIndex(2);
    piece->MeshesTween(2);
    EXPECT_EQ(piece->transform().localScale(), Engine::Vector3::one()) << "variant 2 already shown: no pop";

    piece->MeshesTween(1);
    // The scale drops to half at once, before any frame has run.
    EXPECT_EQ(piece->transform().localScale(), Engine::Vector3::one() * 0.5f);
    RunFrames(18); // 0.3 s: the rise to 1.05
    EXPECT_NEAR(piece->transform().localScale().x, 1.05f, 1e-3f);
    RunFrames(30);
    EXPECT_EQ(piece->transform().localScale(), Engine::Vector3::one());
    // A caller that wants another variant must also set it with MeshesVisibilityIndex.
    EXPECT_EQ(Shown(*piece), "001") << "the pop switches no variant";
}

TEST_F(ConstructionItemViewTest, PlaceWallsAreTheActivePiecesUnderEachHolderTheHolderIncluded) {
    auto place = GameObject::Create("room");
    auto hiddenHolder = MakePiece("hidden", 2, &place->transform());
    MakePiece("hiddenChild", 2, &hiddenHolder->transform());
    auto inactive = MakePiece("inactive", 2, &hiddenHolder->transform());
    // Switched off before Awake, which gathers only active pieces: the holder and its one active
    // child make 2.
    inactive->gameObject().SetActive(false);
    auto purchasedHolder = GameObject::Create("purchased");
    purchasedHolder->transform().SetParent(&place->transform());

    auto view = place->AddComponent<Game::Level::PlaceWithWallsView>();
    // Both holders must be set before Awake, as the wall lists are filled from them there.
    view->_wallsHiddenStateHolder = Ref<GameObject>(&hiddenHolder->gameObject());
    view->_wallsPurchasedStateHolder = purchasedHolder;
    view->Awake();
    ASSERT_EQ(view->WallsHiddenState().size(), 2u);
    EXPECT_TRUE(view->WallsPurchasedState().empty()) << "a holder without walls";

    view->UpdateWallsHiddenState(2);
    EXPECT_EQ(Shown(*view->WallsHiddenState()[0]), "01");
    EXPECT_EQ(Shown(*view->WallsHiddenState()[1]), "01");
    EXPECT_EQ(Shown(*inactive), "11") << "an inactive piece is not one of the walls";
    view->HideWallsHiddenState();
    EXPECT_EQ(Shown(*view->WallsHiddenState()[0]), "00");
    // The purchased list is empty, so both calls must simply pass without touching anything.
    view->HideWallsPurchasedState();
    view->UpdateWallsPurchasedState(1);
}

} // namespace
