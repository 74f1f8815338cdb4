#pragma once

namespace Game::Level::Venue {

// How one kind of venue differs in its purchase states. The venues with walls (the horse park,
// the bonfire yard, the canteen) show and open walls, re-test the offer when their area is
// bought or the level changes, and grant their stars with a flight from the player; the seat
// kinds (horse stalls, bonfire seats, canteen tables) re-test on a change of stars only,
// report their price to the advert money box ("Event_InputFloodNums") and announce the stars.
struct VenueKind {
    bool HasWalls = false;
    // The camera visits the sign again as the venue is bought (the canteen).
    bool CameraAtUnlock = false;
};

inline constexpr VenueKind HorseParkKind{.HasWalls = true, .CameraAtUnlock = false};
inline constexpr VenueKind BonfireKind{.HasWalls = true, .CameraAtUnlock = false};
inline constexpr VenueKind CanteenKind{.HasWalls = true, .CameraAtUnlock = true};
inline constexpr VenueKind HorseMewsKind{.HasWalls = false, .CameraAtUnlock = false};
inline constexpr VenueKind BonfirePlaceKind{.HasWalls = false, .CameraAtUnlock = false};
inline constexpr VenueKind CanteenRepastKind{.HasWalls = false, .CameraAtUnlock = false};

} // namespace Game::Level::Venue
