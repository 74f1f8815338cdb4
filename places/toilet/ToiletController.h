#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "places/common/ItemToiletController.h"
#include "places/common/PlaceController.h"
#include "places/common/ToiletModel.h"

namespace Injection {
class Context;
}
namespace Game::Config {
class GameConfig;
class l_RestConfig;
} // namespace Game::Config

namespace Game::Level {

class ItemController;
class LineController;
class ToiletView;

namespace Toilet::ToiletState {
class ToiletState;
}

// A toilet: its model (its table row and saved values), its cabins with their free flags, its
// buy and cash-pile pads, the guests' queue before it and the toilet states. The toilet module
// builds one per toilet view.
class ToiletController : public PlaceController<ToiletView, ToiletModel, Toilet::ToiletState::ToiletState> {
public:
    using Cabine = std::pair<ItemToiletController*, bool>;

    // An unbuilt toilet (no view, no pads, no states): what the game manager's registry reads.
    ToiletController();
    // Throws a message naming the view when its row is missing.
    ToiletController(Engine::Ref<ToiletView> view, const Injection::Context& context);
    ~ToiletController() override;
    ToiletController(const ToiletController&) = delete;
    ToiletController& operator=(const ToiletController&) = delete;

    // The cabin pads in cabin order, each with its free flag (free: it takes the next guest).
    std::vector<Cabine> CabinesMap;
    // The guests' queue (owned by the toilet once built; null on an unbuilt one).
    LineController* Line = nullptr;
    const ::Game::Config::l_RestConfig* Config = nullptr;

    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    // The first cabin marked free, or null.
    ItemToiletController* GetAvailableCabine() const;
    // The free flag of a cabin of this toilet (nothing for another pad).
    void SetCabineFree(const ItemToiletController* cabine, bool isFree);
    bool IsCabineFree(const ItemToiletController* cabine) const;
    int GetTotalReward() const { return Model->PurchaseProgressReward; }

private:
    void BuildCabines(const ::Game::Config::GameConfig& config, const ::Game::Domain::GameModel& saved);

    std::vector<std::unique_ptr<ItemToiletController>> _cabines;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
};

} // namespace Game::Level
