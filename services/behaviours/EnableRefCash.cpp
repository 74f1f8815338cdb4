/*
 * Fills in the picture's path on each enabling, so an object shown again after the hotel changed
 * gets the new hotel's sprite.
 */
#include "services/behaviours/EnableRefCash.h"

#include "engine/ui/Image.h"
#include "services/LoadResourceController.h"

namespace Game::Behaviours {

std::string EnableRefCash::PathFor(const std::string& path, int hotel) {
    std::string result = path;
    // The search goes on from the replaced spot, so repeated marks are filled too: for hotel 2,
    // "Cash{0}" becomes "Cash2".
    for (std::size_t at = result.find("{0}"); at != std::string::npos; at = result.find("{0}", at))
        result.replace(at, 3, std::to_string(hotel));
    return result;
}

void EnableRefCash::OnEnable() {
    if (path.empty()) return;
    if (const auto image = GetComponent<Engine::Image>())
        image->sprite = PathFor(path, LoadResourceController::OpeningHotel);
}

} // namespace Game::Behaviours
