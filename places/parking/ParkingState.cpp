#include "places/parking/ParkingState.h"

#include "characters/camera/CameraController.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingView.h"

namespace Game::Level::Parking::ParkingStates {

Injection::InjectFieldList ParkingState::InjectFields() const {
    return Injection::Inject<&ParkingState::_parking, &ParkingState::_gameManager>(State::InjectFields());
}

bool ParkingState::IsPurchasable(const AreaController* area, int stars) const {
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    return _parking->IsPurchasable(areaBought, stars, _parking->Model->TargetPurchaseValue) &&
           _gameManager->IsPurchasable(*_parking->Model, _parking->Model->Type);
}

int ParkingState::BuildStars() const {
    return _gameManager->Model->LoadStar(Config::StarType::Build);
}

int ParkingState::HotelLevel() const {
    return _gameManager->Model->LoadLvl(0);
}

void ParkingState::VisitWithCamera(UI::GameView* gameView) const {
    ::CameraController* camera = gameView ? gameView->CameraController.Get() : nullptr;
    EntityHudView* hud = _parking->View->HudView.Get();
    if (!camera || !hud) return;
    camera->SetTarget(Engine::Ref<Engine::Transform>(&hud->transform()), nullptr, true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

} // namespace Game::Level::Parking::ParkingStates
