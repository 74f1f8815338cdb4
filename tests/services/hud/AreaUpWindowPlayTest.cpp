// Play test of the area-upgrade window on hotel 1's authored areas across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "services/hud/AreaUpWindowHudMediator.h"
#include "tests/services/hud/WindowLaunch.h"

namespace Game::Testing {
namespace {

using UI::Hud::AreaUpWindowHudMediator;

// Looks areas up in the running level, so a test can first find one by its state and later find
// the same one by its ID.
class AreaUpWindowPlayTest : public WindowPlayTest {
protected:
    // With an empty id this returns the first area that is not purchased and costs more than 0;
    // otherwise it returns the area with that ID. Null entries are skipped, and nullptr means no
    // match, so callers assert on the result before using it.
    static Level::AreaController* Area(GameManager& level, const std::string& id) {
        for (Level::AreaController* area : level.Areas)
            if (area != nullptr && (id.empty() ? !area->Model->IsPurchased && area->Model->PricePurchase > 0
                                               : area->Model->ID == id))
                return area;
        return nullptr;
    }
};

TEST_F(AreaUpWindowPlayTest, WhatPearlsPaidStaysPaidAfterARestart) {
    // Declared outside the block because the first launch is destroyed at its end; only the ID
    // carries over to the second launch, where the area is a different object.
    std::string id;
    {
        auto launch = Play();
        Level::AreaController* area = Area(launch->Manager(), "");
        ASSERT_NE(area, nullptr) << "hotel 1 has an area still to buy";
        id = area->Model->ID;
        launch->Hub().OpenAreaUpWindow(area->Model.get());
        ASSERT_TRUE(launch->IsOpen<AreaUpWindowHudMediator>());
        // The window opened last sits at the end of the additional list, hence count - 1. The cast
        // relies on the open check just above.
        const auto* window = static_cast<const AreaUpWindowHudMediator*>(
            launch->Start()->Huds()->AdditionalAt(launch->Start()->Huds()->AdditionalCount() - 1));
        // Exactly the price is given, so a balance of 0 after the press shows that the whole price
        // was taken, and taken once.
        launch->Manager().Model->SetPearl(window->View()->buyPrice);
        Press(*window->View(), "Panel/Buy/BuyButton");
        EXPECT_FALSE(launch->IsOpen<AreaUpWindowHudMediator>());
        EXPECT_EQ(launch->Manager().Model->Pearl(), 0);
    }
    auto again = Play();
    Level::AreaController* area = Area(again->Manager(), id);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Model->PricePurchase, 0) << "nothing more to pay";
    for (const auto& goods : area->Model->purchase)
        EXPECT_EQ(goods.Num, 0) << "nothing more to deliver";
}

} // namespace
} // namespace Game::Testing
