/*
 * Gives the waiter states their controller by injection and the shared rule for when the waiter
 * may be offered.
 */
#include "characters/staff/WaiterState.h"

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/bar/BarController.h"
#include "places/common/WaiterController.h"
#include "places/parking/ParkingController.h"

namespace Game::Level::Waiter {

Injection::InjectFieldList WaiterState::InjectFields() const {
    return Injection::Inject<&WaiterState::_waiter>(EntityState::InjectFields());
}

bool WaiterState::IsReady() const {
    // A workplace the level does not have counts as not bought, so the waiter is not offered.
    if (_gameManager->Model->Hotel() == 1)
        return _gameManager->Parking != nullptr && _gameManager->Parking->Model->IsPurchased;
    return _gameManager->Bar != nullptr && _gameManager->Bar->Model->IsPurchased;
}

bool WaiterState::IsPurchasable(bool areaBought, int stars) const {
    const EntityModel& model = *_waiter->Model;
    // The area is passed in by the caller, so the hidden state can treat it as bought while the
    // first choice of state uses its real status.
    return _waiter->IsPurchasable(areaBought, stars, model.TargetPurchaseValue) && IsReady() &&
           _gameManager->IsPurchasable(model, model.Type);
}

} // namespace Game::Level::Waiter
