/*
 * Answers the shared states' questions about a venue's area and offer, and switches its meshes and
 * sign. It keeps no data of its own: what it needs comes from the kind's overrides and the game
 * manager.
 */
#include "places/venue/VenueState.h"

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/PlaceView.h"

namespace Game::Level::Venue {

AreaController* VenueState::FindVenueArea() const {
    return _gameManager->FindArea(VenueModel().Area);
}

bool VenueState::IsAreaBought(const AreaController* area) {
    // A null area counts as not bought, so callers may pass FindVenueArea's result unchecked.
    return area != nullptr && area->Model->IsPurchased;
}

bool VenueState::CheckIsPurchasable(const AreaController* area, int stars) const {
    return IsPurchasableIn(Venue(), VenueModel(), area, stars);
}

void VenueState::ShowMeshes(bool shown) const {
    if (Engine::GameObject* meshes = VenuePlace().MeshesHolder.Get()) meshes->SetActive(shown);
}

void VenueState::ShowHud(bool shown) const {
    if (EntityHudView* hud = VenuePlace().HudView.Get()) hud->gameObject().SetActive(shown);
}

} // namespace Game::Level::Venue
