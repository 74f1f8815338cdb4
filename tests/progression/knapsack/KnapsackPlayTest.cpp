// Play tests of the knapsack on a new account: its default contents, selling a slot's units and
// buying capacity with pearls, all through the shipped window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/model/GameModel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "progression/knapsack/InventoryManager.h"
#include "progression/knapsack/KnapsackHudMediator.h"
#include "progression/knapsack/TooltipSystem.h"
#include "services/LoadResourceController.h"
#include "services/hud/AffirmHudMediator.h"
#include "services/hud/AffirmHudView.h"
#include "services/hud/CommonHintHubView.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::InventoryManager;
using UI::Hud::KnapsackHudMediator;
using UI::Hud::TooltipSystem;

// Each test launches the game on its own temporary data folder, so it meets a new account with the
// default slots. The buttons act on the real model, and the results are read from the storage, the
// window and the saved text.
class KnapsackPlayTest : public ::testing::Test {
protected:
    // The knapsack can be opened only once the launch has reached the hotel. A failed ASSERT in
    // SetUp keeps the test body from running, so the tests use window without checking it.
    void SetUp() override {
        ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
        window = LoadResourceController::GetInstance().OpenWindow<KnapsackHudMediator>();
        ASSERT_NE(window, nullptr);
        // The condition is never true, so this simply runs two frames; the same trick is used
        // below wherever a frame has to pass.
        launch.RunUntil([] { return false; }, 2);
    }
    Domain::GameModel& Model() { return *launch.Manager().Model; }
    Config::KnapsackStorage& Knapsack() { return Model().KnapsackStorage(); }
    // Raises the click event directly instead of simulating a touch. A missing button fails the
    // test, but the ASSERT leaves only this helper.
    static void Click(const Engine::Ref<Engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    // Accepts the dialog that is open now, then runs one frame before the caller checks the
    // result.
    void Confirm() {
        Engine::Ref<UI::Hud::AffirmHudView> dialog = Engine::SceneObject::FindObjectOfType<UI::Hud::AffirmHudView>();
        ASSERT_TRUE(dialog);
        Click(dialog->AffirmButton());
        launch.RunUntil([] { return false; }, 1);
    }
    // Collects the texts of the visible toast lines. Without a toast view the list is empty, so a
    // comparison fails cleanly instead of dereferencing null.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> lines;
        Engine::Ref<UI::Hud::CommonHintHubView> toast = Engine::SceneObject::FindObjectOfType<UI::Hud::CommonHintHubView>();
        if (!toast) return lines;
        for (int i = 0; i < toast->_container->childCount(); ++i) {
            Engine::GameObject& line = toast->_container->GetChild(i).gameObject();
            // The container also holds the template line that others are copied from, and lines
            // that are switched off; neither is a message.
            if (&line == toast->_Item.Get() || !line.activeSelf()) continue;
            if (auto text = line.GetComponentInChildren<Engine::Text>(true)) lines.push_back(text->text);
        }
        return lines;
    }
    // Returns the saved text from the knapsack's key to the end, without parsing it, or an empty
    // string if the key is absent. A search in it may therefore also match what is saved behind
    // the knapsack.
    std::string SavedKnapsack() const {
        const std::string saved = Engine::PlayerPrefs::GetString("Trovask_Manager");
        const size_t at = saved.find("\"KnapsackStorage\"");
        return at == std::string::npos ? std::string() : saved.substr(at);
    }

    // Declared before launch because launch takes its path; it is also destroyed after launch for
    // the same reason.
    TestSupport::TempDataFolder data;
    TestSupport::HotelLaunch launch{data.path()};
    KnapsackHudMediator* window = nullptr;
};

TEST_F(KnapsackPlayTest, ANewAccountHas350CapacityAndTheDefaultSlots) {
    EXPECT_EQ(Knapsack().capacityMax, 350);
    ASSERT_EQ(Knapsack().Slots.size(), 5u);
    // The current capacity counts units and not slots: the five slots hold 21 units together.
    EXPECT_EQ(Knapsack().capacityCur, 5 + 10 + 3 + 2 + 1);
    const UI::Hud::KnapsackHudView& view = *window->View();
    EXPECT_EQ(view.capacityCurText->text, "21");
    EXPECT_EQ(view.capacityMaxText->text, "/350");
    EXPECT_EQ(view.capacityAddText->text, "+225容量");
    EXPECT_EQ(view.capacityCostText->text, "18");
    ASSERT_EQ(InventoryManager::Instance()->SlotUIs.size(), 5u);
    EXPECT_EQ(InventoryManager::Instance()->SlotUIs[2]->countText->text, "3");
    EXPECT_EQ(InventoryManager::Instance()->SlotUIs[2]->iconImage->sprite, "UITexture/knapsack/item_3");
}

TEST_F(KnapsackPlayTest, SellingAllThreeUnitsOfASlotKeepsItsItemAtZeroAndSavesIt) {
    Engine::Ref<UI::Hud::SlotUI> wine = InventoryManager::Instance()->SlotUIs[2];
    wine->OnClick();
    TooltipSystem& tooltip = *TooltipSystem::Instance;
    ASSERT_TRUE(tooltip.tooltipPanel->activeSelf());
    EXPECT_EQ(tooltip.itemNameText->text, "女儿红");
    Click(tooltip.minusButton);
    EXPECT_EQ(tooltip.sellText->text, "0") << "the minus stops at 0";
    // Five presses on a slot of three units, so the last two must have no effect.
    for (int press = 0; press < 5; ++press) Click(tooltip.plusButton);
    EXPECT_EQ(tooltip.sellText->text, "3") << "the plus stops at the slot's count";
    EXPECT_EQ(tooltip.sellCashText->text, "3");
    Click(tooltip.sellButton);
    Confirm();
    EXPECT_EQ(Knapsack().Slots[2].count, 0);
    EXPECT_EQ(Knapsack().Slots[2].item.itemName, "女儿红") << "the item stays";
    // 21 units less the 3 sold.
    EXPECT_EQ(Knapsack().capacityCur, 18);
    EXPECT_EQ(wine->countText->text, "0");
    EXPECT_NE(SavedKnapsack().find("\"capacityCur\":18"), std::string::npos) << SavedKnapsack().substr(0, 80);
    EXPECT_TRUE(tooltip.tooltipPanel->activeSelf()) << "the panel stays on the slot";
    EXPECT_EQ(tooltip.sellText->text, "0");
    Click(tooltip.plusButton);
    EXPECT_EQ(tooltip.sellText->text, "0") << "nothing left to sell";
    Click(tooltip.sellButton);
    EXPECT_FALSE(LoadResourceController::GetInstance().IsWindowOpen<UI::Hud::AffirmHudMediator<std::string>>())
        << "no dialog for 0";
}

TEST_F(KnapsackPlayTest, CapacityCostsEighteenPearlsAndSeventeenAreNotEnough) {
    Model().SetPearl(17);
    // The purse was changed directly in the model, so the window is redrawn to colour the cost by
    // the new amount.
    window->SetText();
    EXPECT_EQ(window->View()->capacityCostText->color.g, 0.0f) << "red while short";
    Click(window->View()->buyBtn);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"珍珠不足!"});
    EXPECT_EQ(Model().Pearl(), 17);
    EXPECT_EQ(Knapsack().capacityMax, 350);

    Model().SetPearl(18);
    Click(window->View()->buyBtn);
    Confirm();
    EXPECT_EQ(Model().Pearl(), 0);
    // 350 plus the 225 announced on the window.
    EXPECT_EQ(Knapsack().capacityMax, 575);
    EXPECT_EQ(Knapsack().Slots.size(), 5u) << "capacity, not slots";
    EXPECT_EQ(window->View()->capacityMaxText->text, "/575");
    EXPECT_NE(SavedKnapsack().find("\"capacityMax\":575"), std::string::npos);
}

// The purse is checked twice, when the button is pressed and again when the dialog is confirmed.
// Here 18 pearls open the dialog, but only 10 are left at the confirmation, so nothing is paid and
// no capacity is added.
TEST_F(KnapsackPlayTest, PearlsSpentWhileTheDialogIsOpenRefuseThePurchase) {
    Model().SetPearl(18);
    Click(window->View()->buyBtn);
    Model().SetPearl(10);
    Confirm();
    EXPECT_EQ(Model().Pearl(), 10);
    EXPECT_EQ(Knapsack().capacityMax, 350);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"珍珠不足!"});
}

TEST_F(KnapsackPlayTest, RemovingMoreThanASlotHoldsTakesOnlyWhatItHolds) {
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.RemoveItem(3, 5); // the purse slot holds 2
    EXPECT_EQ(Knapsack().Slots[3].count, 0);
    EXPECT_EQ(Knapsack().capacityCur, 21 - 2);
    // Slot 3 is empty by now, -1 lies before the list and 5 is one past its last index, 4.
    inventory.RemoveItem(3, 1);
    inventory.RemoveItem(-1, 1);
    inventory.RemoveItem(5, 1);
    EXPECT_EQ(Knapsack().capacityCur, 19) << "an empty slot and indices off the list change nothing";
}

} // namespace
} // namespace Game::Testing
