#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/config/EntityType.h"
#include "engine/core/Ref.h"
#include "places/common/BonfirePlaceModel.h"
#include "places/common/ItemBonfirePlaceController.h"
#include "places/venue/VenuePlaceController.h"

namespace Game::Level {

class BonfirePlaceView;
class UnitController;

namespace BonfirePlace::BonfirePlaceStates {
class BonfirePlaceState;
}

// What a bonfire seat is among the venues' places: as many guests as it has points.
struct BonfirePlaceTraits {
    using Model = BonfirePlaceModel;
    using View = BonfirePlaceView;
    using Pad = ItemBonfirePlaceController;
    using State = BonfirePlace::BonfirePlaceStates::BonfirePlaceState;
    static constexpr Config::EntityType Kind = Config::EntityType::BonfirePlace;
    static void SetUpPad(Pad& pad, const View& view);
    static std::unique_ptr<State> FirstState();
};

// A bonfire seat of the bonfire yard: the guests seated there with their seat index, then the
// cleaning after them (the seat pad).
class BonfirePlaceController final : public Venue::VenuePlaceController<BonfirePlaceTraits> {
public:
    // Seated guest -> its seat index, in the order they sat down.
    using UnitMap = std::vector<std::pair<UnitController*, int>>;

    // An unbuilt seat: what the game manager's registry reads.
    BonfirePlaceController() = default;
    // isPurchased: the seat comes with the yard.
    BonfirePlaceController(Engine::Ref<BonfirePlaceView> view, const Injection::Context& context, bool isPurchased) {
        Build(view, context, isPurchased);
    }

    const UnitMap& UnitsMap() const { return _unitsMap; }
    // Records a seated guest; one already recorded keeps its first index.
    void AddUnit(UnitController* unit, int index);
    // Forgets every seated guest at once.
    void RemoveUnit();
    // The guest's seat index, 0 for a guest not seated here.
    int GetIndex(const UnitController* unit) const;
    bool Contains(const UnitController* unit) const;

private:
    UnitMap _unitsMap;
};

} // namespace Game::Level
