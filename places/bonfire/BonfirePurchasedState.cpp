/*
 * Wires the bought yard to the shared stock purchase logic. The constructor fixes what kind of
 * stock is run; Initialize hands over the view, the pad and two callbacks.
 */
#include "places/bonfire/BonfirePurchasedState.h"

#include "flow/GameManager.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfireView.h"

namespace Game::Level::Bonfire::BonfireStates {

// At 4 visits per object, a stock of 8 visits corresponds to 8 / 4 = 2 wood pieces.
BonfirePurchasedState::BonfirePurchasedState()
    : _purchase(Venue::VenueStockKind{
          .UseEvent = &ItemController::USE_BONFIRE_WOOD,
          .VisitsPerObject = 4,
          .DailyTask = Config::TaskType::SupplyWood,
          .FindNearestPad = &GameManager::FindNearestBonfireAreaWood,
      }) {}

void BonfirePurchasedState::Initialize() {
    GameManager* manager = _gameManager;
    BonfireController* yard = _bonfire;
    _purchase.Initialize(
        *this, *yard->View, yard->Item, [yard] { yard->CheckIfCustomerCanProceedPool(); },
        [manager] { manager->FirePlayerBuyBonfire(); });
}

void BonfirePurchasedState::Dispose() {
    _purchase.Dispose();
}

} // namespace Game::Level::Bonfire::BonfireStates
