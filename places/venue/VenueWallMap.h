#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "places/common/HotelWallView.h"

namespace Game {
class GameManager;
}
namespace Game::Level {
class AreaController;
class VenueView;
} // namespace Game::Level

namespace Game::Level::Venue {

// The hiding walls of a bought venue, keyed by the area whose purchase opens each: the walls of
// bought areas are hidden at once, the others keep the hotel level they had when the venue was
// bought (a bought venue does not follow level changes) until their area is bought.
class VenueWallMap {
public:
    // Builds the map from the view's hiding walls and shows or hides each wall.
    void Build(GameManager& manager, VenueView& view, int hotelLevel);
    void Listen(GameManager& manager);
    void Dispose();

    void OnAreaPurchased(AreaController* area);

private:
    static void Hide(const Engine::Ref<HotelWallView>& wall);

    std::vector<std::pair<AreaController*, Engine::Ref<HotelWallView>>> _wallAreaMap;
    GameManager* _listening = nullptr;
};

} // namespace Game::Level::Venue
