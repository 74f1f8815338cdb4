#include "places/venue/VenueState.h"

#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/PlaceView.h"

namespace Game::Level::Venue {

Injection::InjectFieldList VenueState::InjectFields() const {
    return Injection::Inject<&VenueState::_gameManager>(State::InjectFields());
}

AreaController* VenueState::FindVenueArea() const {
    return _gameManager->FindArea(VenueModel().Area);
}

bool VenueState::IsAreaBought(const AreaController* area) {
    return area != nullptr && area->Model->IsPurchased;
}

bool VenueState::CheckIsPurchasable(const AreaController* area, int stars) const {
    const EntityModel& model = VenueModel();
    return Venue().IsPurchasable(IsAreaBought(area), stars, model.TargetPurchaseValue) &&
           _gameManager->IsPurchasable(model, model.Type);
}

int VenueState::BuildStars() const {
    return _gameManager->Model->LoadStar(Config::StarType::Build);
}

int VenueState::HotelLevel() const {
    return _gameManager->Model->LoadLvl(0);
}

void VenueState::ShowMeshes(bool shown) const {
    if (Engine::GameObject* meshes = VenuePlace().MeshesHolder.Get()) meshes->SetActive(shown);
}

void VenueState::ShowHud(bool shown) const {
    if (EntityHudView* hud = VenuePlace().HudView.Get()) hud->gameObject().SetActive(shown);
}

} // namespace Game::Level::Venue
