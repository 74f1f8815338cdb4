/*
 * Runs the bought park by configuring a shared stock purchase for saddles and handing it the
 * park's view, pad and two callbacks. Initialize starts that purchase and Dispose ends it.
 */
#include "places/horse/HorseParkPurchasedState.h"

#include "flow/GameManager.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkView.h"

namespace Game::Level::Horse::HorseParkStates {

HorseParkPurchasedState::HorseParkPurchasedState()
    : _purchase(Venue::VenueStockKind{
          .UseEvent = &ItemController::USE_HORSE_SADDLE,
          .VisitsPerObject = 1,
          .DailyTask = Config::TaskType::SupplySaddle,
          .FindNearestPad = &GameManager::FindNearestHorseSaddle,
      }) {}

void HorseParkPurchasedState::Initialize() {
    GameManager* manager = _gameManager;
    manager->FireEntityPurchased(Config::EntityType::HorsePark);
    // The callbacks capture the park and the manager, not this state, so they do not depend on its
    // members.
    HorseParkController* park = _horsePark;
    _purchase.Initialize(
        *this, *park->View, park->Item, [park] { park->CheckIfCustomerCanProceedPool(); },
        [manager] { manager->FirePlayerBuyHorsePark(); });
}

void HorseParkPurchasedState::Dispose() {
    _purchase.Dispose();
}

} // namespace Game::Level::Horse::HorseParkStates
