// Play test on the authored hotel 1: the cash module registers the hotel's own piles when the
// level starts, so the player's pad search finds each of them.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "characters/cash/CashModule.h"
#include "characters/cash/CashModuleView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Injector.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/LevelModules.h"
#include "flow/LevelView.h"
#include "framework/ui/HudManager.h"
#include "places/common/ReceptionView.h"
#include "places/common/RoomView.h"
#include "places/entity/EntityModule.h"
#include "places/entity/EntityModuleView.h"
#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/reception/ReceptionModuleView.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"
#include "tests/support/HotelSceneFixture.h"
#include "tests/support/LevelFixture.h"

namespace Game::Testing {
namespace {

class CashPilesPlayTest : public HotelSceneFixture {
protected:
    // The modules are disposed while the timer and the HUD manager still exist, since both were
    // installed by reference for them to use. The resource singleton is reset so that no level
    // view from this test reaches the next.
    void TearDown() override {
        modules.DisposeLevelModules();
        timer.reset();
        hudManager.reset();
        LoadResourceController::ResetForTests();
        HotelSceneFixture::TearDown();
    }

    // The level's modules in the play state's order, up to the cash module.
    void Play() {
        // Clears whatever an earlier test left in the singleton before this level fills it again.
        LoadResourceController::ResetForTests();
        StartLevel(1);
        ASSERT_TRUE(LoadHotel(1));
        levelView = Engine::SceneObject::FindObjectOfType<LevelView>();
        ASSERT_TRUE(levelView);
        timer = std::make_unique<Core::Timer>();
        // The timer does not run by itself; the driver component is given a plain pointer to it,
        // so the timer must outlive the driver's updates.
        startScene->AddComponent<TimerDriver>()->timer = timer.get();
        hudManager = std::make_unique<Managers::HudManager>();
        injector = std::make_unique<Injection::Injector>(*root);
        // These have to be in the container before the first AddModule, because the modules get
        // their dependencies through this injector.
        root->Install(*timer, *hudManager, *levelView, *injector);
        LoadResourceController::GetInstance().mLevelView = levelView;
        LoadResourceController::GetInstance().Initialize();
        modules.AddModule<Level::Entity::EntityModule, Level::Entity::EntityModuleView>(*levelView,
                                                                                        *injector);
        modules.AddModule<Level::Reception::ReceptionModule, Level::Reception::ReceptionModuleView>(
            *levelView, *injector);
        // Added last, when the modules before it have set up the places whose piles it registers.
        // The returned object belongs to modules, so the pointer is good only until they are
        // disposed.
        cash = &modules.AddModule<Level::CashModule, Level::CashModuleView>(*levelView, *injector);
    }

    Engine::Ref<LevelView> levelView;
    std::unique_ptr<Core::Timer> timer;
    std::unique_ptr<Managers::HudManager> hudManager;
    std::unique_ptr<Injection::Injector> injector;
    Level::LevelModules modules;
    Level::CashModule* cash = nullptr;
};

TEST_F(CashPilesPlayTest, TheReceptionAndEveryRoomHaveTheirPileRegisteredAndTheirPadInTheSearch) {
    Play();
    // A failed ASSERT inside Play leaves only Play and not the test, so the result is checked
    // again here.
    ASSERT_NE(cash, nullptr);
    ASSERT_TRUE(levelView->GetComponent<Level::CashModuleView>())
        << "the coin pool stands on the level object";
    const Level::ReceptionController* reception = manager->Reception;
    ASSERT_NE(reception, nullptr);
    const Level::CashPileView* desk = reception->View->CashPileView().Get();
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(cash->PileController(*desk), nullptr);
    // Comparing addresses shows that the pile is tied to the reception's own model and not to an
    // equal copy, so a collection lowers the right place's cash.
    EXPECT_EQ(cash->PileController(*desk)->Model, reception->Model.get());
    EXPECT_TRUE(manager->ContainsItem(reception->ItemCashPile()));

    // With no rooms the loop below would pass without checking anything.
    ASSERT_FALSE(manager->Rooms.empty());
    for (const Level::RoomController* room : manager->Rooms) {
        const Level::CashPileView* pile = room->View->CashPileView().Get();
        ASSERT_NE(pile, nullptr) << room->Model->ID;
        ASSERT_NE(cash->PileController(*pile), nullptr) << room->Model->ID;
        EXPECT_EQ(cash->PileController(*pile)->Model, room->Model.get());
        EXPECT_TRUE(manager->ContainsItem(room->ItemCashPile())) << room->Model->ID;
    }
}


// The label has to follow a collection made through the cash module, not only a change announced
// on the model.
TEST_F(CashPilesPlayTest, ACollectionFromTheReceptionsPileRefreshesItsLimitText) {
    Play();
    Level::ReceptionController& reception = *manager->Reception;
    Engine::Text* label = reception.View->MaxCashText.Get();
    ASSERT_NE(label, nullptr);
    Level::CashPileView& pile = *reception.View->CashPileView().Get();
    reception.Model->Cash = 30;
    reception.Model->SetChanged();
    // Lets the refresh caused by SetChanged finish, so that it cannot fill the label again after
    // it is cleared.
    RunFrames(2);
    // Emptied so that the text found below can only have been written by UpdateCash.
    label->text.clear();
    cash->UpdateCash(pile, 10);
    EXPECT_EQ(reception.Model->Cash, 20);
    // 30 less the collected 10 leaves 20, shown before the slash with the reception's limit after
    // it. No frame runs in between, so the label must be refreshed within the call.
    EXPECT_EQ(label->text, Utilities::MathUtil::NiceCash(20) + "/" + Utilities::MathUtil::NiceCash(reception.max));
}
} // namespace
} // namespace Game::Testing
