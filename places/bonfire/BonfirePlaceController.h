#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "places/common/BonfirePlaceModel.h"
#include "places/common/EntityController.h"
#include "places/common/ItemBonfirePlaceController.h"

namespace Injection {
class Context;
}
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

class ItemController;
class BonfirePlaceView;
class UnitController;

namespace BonfirePlace::BonfirePlaceStates {
class BonfirePlaceState;
}

// A bonfire seat of the bonfire yard: its model (its table row and saved purchase), the seat
// pad (the guests seated, then the cleaning after them), the buy pad, the seated guests with
// their seat index, and the seat states.
class BonfirePlaceController : public EntityController {
public:
    using State = BonfirePlace::BonfirePlaceStates::BonfirePlaceState;
    // Seated guest -> its seat index, in the order they sat down.
    using UnitMap = std::vector<std::pair<UnitController*, int>>;

    // An unbuilt seat (no view, no pads, no states): what the game manager's registry reads.
    BonfirePlaceController();
    // isPurchased: the seat comes with the yard (saved as bought at once). Throws a message
    // naming the view when its row is missing.
    BonfirePlaceController(Engine::Ref<BonfirePlaceView> view, const Injection::Context& context, bool isPurchased);
    ~BonfirePlaceController() override;
    BonfirePlaceController(const BonfirePlaceController&) = delete;
    BonfirePlaceController& operator=(const BonfirePlaceController&) = delete;

    std::unique_ptr<BonfirePlaceModel> Model;
    Engine::Ref<BonfirePlaceView> View;
    // The seat pad (null in a scene without one).
    ItemBonfirePlaceController* Item = nullptr;

    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;
    const UnitMap& UnitsMap() const { return _unitsMap; }

    // Records a seated guest; one already recorded keeps its first index.
    void AddUnit(UnitController* unit, int index);
    // Forgets every seated guest at once.
    void RemoveUnit();
    // The guest's seat index, 0 for a guest not seated here.
    int GetIndex(const UnitController* unit) const;
    bool Contains(const UnitController* unit) const;

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();

private:
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<ItemBonfirePlaceController> _item;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    UnitMap _unitsMap;
};

} // namespace Game::Level
