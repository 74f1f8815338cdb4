/*
 * Picks the sprite through EnableRefCash::PathFor and sets the scale, on each enabling; other
 * kinds and empty paths leave both untouched.
 */
#include "services/behaviours/EnableRefTypeCash.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "services/LoadResourceController.h"
#include "services/behaviours/EnableRefCash.h"

namespace Game::Behaviours {

void EnableRefTypeCash::OnEnable() {
    if (path.empty() || type != 1) return;
    const int hotel = LoadResourceController::OpeningHotel;
    if (const auto image = GetComponent<Engine::Image>()) image->sprite = EnableRefCash::PathFor(path, hotel);
    // The scale is written for every hotel, so an object enabled again outside the second hotel
    // returns to 1.
    const float scale = hotel == 2 ? 0.8f : 1.0f;
    transform().SetLocalScale({scale, scale, scale});
}

} // namespace Game::Behaviours
