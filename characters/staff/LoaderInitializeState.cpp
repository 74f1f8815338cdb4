#include "characters/staff/LoaderInitializeState.h"

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/LoaderController.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderInitializeState::Initialize() {
    LoaderController* loader = _loader;
    const AreaController* area = _gameManager->FindArea(loader->Model->Area);
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    if (loader->Model->IsPurchased && areaBought) {
        loader->Idle();
        loader->FireStaffPurchased();
        return;
    }
    // A loader saved as hired in an area not bought yet waits hidden (never offered again).
    if (!loader->Model->IsPurchased && IsPurchasable(area, BuildStars()))
        loader->ReadyToPurchase();
    else
        loader->Hidden();
}

} // namespace Game::Level::Loader::LoaderStates
