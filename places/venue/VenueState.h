#pragma once

#include "places/common/EntityState.h"
#include "places/venue/VenueKind.h"

namespace Game {
class GameManager;
}
namespace Game::Level {
class AreaController;
class EntityController;
class EntityModel;
class ItemController;
class PlaceView;
class VenueView;
} // namespace Game::Level

namespace Game::Level::Venue {

// Root of the state families of the venues (horse park and stalls, bonfire yard and seats,
// canteen and tables). A family base derives from it, holds its controller (injected) and
// tells the shared purchase states (VenueInitializeState, VenueHiddenState,
// VenueReadyToPurchaseState) what they work on and where each leads:
//
//     class HorseParkState : public Venue::VenueState {
//     protected:
//         HorseParkController* _horsePark = nullptr;   // + InjectFields
//         VenueKind Kind() const override { return HorseParkKind; }
//         EntityController& Venue() const override { return *_horsePark; }
//         ...
//         void SwitchToWorking() override;   // -> HorseParkPurchasedState
//     };
//     class HorseParkHiddenState final : public Venue::VenueHiddenState<HorseParkState> {};
//
// The game manager comes with EntityState for every family.
class VenueState : public EntityState {
public:
    // What the shared states work on.
    virtual VenueKind Kind() const = 0;
    virtual EntityController& Venue() const = 0;
    virtual EntityModel& VenueModel() const = 0;
    virtual PlaceView& VenuePlace() const = 0;
    // The venue's view with its walls (venues with walls only; null for the seat kinds).
    virtual VenueView* VenueWalls() const { return nullptr; }
    // The buy pad (may be missing in a broken scene: the venue is then bought as soon as its
    // price is 0, and never by the player).
    virtual ItemController* VenueBuyPad() const = 0;

    // Where the shared states lead.
    virtual void SwitchToHidden() = 0;
    virtual void SwitchToReadyToPurchase() = 0;
    virtual void SwitchToWorking() = 0;

    GameManager& Manager() const { return *_gameManager; }
    // The venue's area (null, logged by the game manager, when the scene names none).
    AreaController* FindVenueArea() const;
    static bool IsAreaBought(const AreaController* area);
    // The offer rule: area bought and the stars (with the hotel-1 guide gate), and the
    // venue's prerequisites.
    bool CheckIsPurchasable(const AreaController* area, int stars) const;
    // Shows or hides the meshes holder and the sign.
    void ShowMeshes(bool shown) const;
    void ShowHud(bool shown) const;
};

} // namespace Game::Level::Venue
