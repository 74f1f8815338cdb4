#pragma once

#include <memory>

#include "characters/common/StaffController.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "places/common/ItemController.h"
#include "places/common/LoaderModel.h"
#include "places/common/LoaderView.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {


namespace Loader::LoaderStates {
class LoaderState;
}

// A hireable loader-type worker: a goods loader or a canteen waiter. Its model comes from its
// table row and saved values; its pad hires it and then upgrades every loader of its area; the
// utility module sends it between home, shelf and pad through the staff operations, each a
// fresh state.
//
// Model and View name the loader's own model and home view; the staff base's View is the
// walking figure (what the searches and the goods stack measure from).
class LoaderController : public StaffController {
public:
    using State = Loader::LoaderStates::LoaderState;

    // An unbuilt loader (no view, no pad, no states): what the game manager's registry reads.
    LoaderController();
    // Throws a message naming the view when its row is missing.
    LoaderController(Engine::Ref<LoaderView> view, const Injection::Context& context);
    ~LoaderController() override;
    LoaderController(const LoaderController&) = delete;
    LoaderController& operator=(const LoaderController&) = delete;

    std::unique_ptr<LoaderModel> Model;
    Engine::Ref<LoaderView> View;

    LoaderUnitView* UnitView() const;
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Vector3 HomePosition() const { return _homePosition; }
    // The home view's transform (the camera flies to the sign).
    Engine::Ref<Engine::Transform> Transform() const;

    Engine::Ref<Engine::Transform> InventoryHolder() const override;
    Config::InventoryType TargetInventory() const override { return _targetInventory; }
    void SetTargetInventory(Config::InventoryType type) override { _targetInventory = type; }
    int Area() const override { return -1; }
    int InventoryMax() const override { return Model->InventoryMax; }
    void InitializeStaff() override;
    void Dispose() override;
    void WalkToItem(Engine::Vector3 position) override;
    void WalkHome() override;
    void ArrivedToUtility() override;
    void Idle() override;
    void ReadyToPurchase() override;
    void WalkToUtility(Engine::Vector3 position) override;
    void Hidden() override;

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;

private:
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    Config::InventoryType _targetInventory = Config::InventoryType::None;
    Engine::Vector3 _homePosition;
};

} // namespace Game::Level
