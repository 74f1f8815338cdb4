#pragma once

namespace Game::Level {
class AreaController;
}

namespace Game::Level::Venue {

class VenueState;

// The hidden step of a venue's hidden state: meshes and sign hidden and, for a venue with
// walls, its hidden-look walls by hotel level once its area is bought; the offer is tested
// again on every change of stars (venues with walls also when their area is bought).
// A venue saved as bought whose area is not bought waits here and goes to its working state
// when the area is bought, without being offered or paid again.
class VenueHidden {
public:
    explicit VenueHidden(VenueState& state) : _state(state) {}

    void Initialize();
    void Dispose();

    void OnProgressChanged(int stars);
    void OnAreaPurchased(AreaController* area);
    void OnLvlChanged(int level);
    void CheckIsPurchasable(int stars);

private:
    void ApplyLevel(int level);

    VenueState& _state;
    AreaController* _area = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Venue
