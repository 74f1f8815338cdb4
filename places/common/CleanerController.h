#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "places/common/CleanerModel.h"
#include "places/common/ItemController.h"
#include "places/common/PlaceController.h"

namespace Injection {
class Context;
}

namespace Game::Level {

class CleanerUnitView;
class CleanerView;

namespace Cleaner::CleanerState {
class CleanerState;
}

// A hireable cleaner-type worker (room cleaner, horse-park or bonfire waiter): its model from
// its table row and saved values, its station view and walking figure, the buy pad that first
// hires and then upgrades it, and its states. The entity module builds one per cleaner view.
class CleanerController
    : public PlaceController<CleanerView, CleanerModel, Cleaner::CleanerState::CleanerState> {
public:
    // An unbuilt cleaner (no view, no pad, no states): what the game manager's registry reads.
    CleanerController();
    // Throws a message naming the view when its row is missing.
    CleanerController(Engine::Ref<CleanerView> view, const Injection::Context& context);
    ~CleanerController() override;
    CleanerController(const CleanerController&) = delete;
    CleanerController& operator=(const CleanerController&) = delete;

    // The figure's rotation when the cleaner was built; it turns back to it whenever it idles.
    Engine::Vector3 InitialEulerAngles;

    CleanerUnitView* UnitView() const;
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    // The station's transform (the camera flies there).

    // The services hub's speed-up starts or ends: the level's values again (with or without
    // the booster's share) and the figure's effect.
    void ApplyBooster(bool boosted);

private:
    std::unique_ptr<ItemController> _itemBuyUpdate;
};

} // namespace Game::Level
