#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/EntityController.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

// The life every place kind (and every worker's station) built from a scene view shares: its
// model, its view, the state machine of its state family, and the construction's shared steps
// (view -> table row -> entity id -> model -> saved purchase and residue -> pads -> first state):
//
//     BarController::BarController(Engine::Ref<BarView> view, const Injection::Context& context)
//         : PlaceController(view) {
//         const Building built = BeginBuilding(context);
//         AdoptModel(std::make_unique<BarModel>(...), built.saved, id);
//         ShowOnSign();
//         ...the bar's own pads...
//         SwitchToState(std::make_unique<Bar::BarStates::BarInitializeState>());
//     }
//
// The member definitions live in PlaceControllerImpl.h; each kind's source instantiates its
// controller's base there (`template class PlaceController<BarView, BarModel, BarState>;`), so
// other sources need no more than the state base's name.
template <class TView, class TModel, class TState> class PlaceController : public EntityController {
public:
    using State = TState;

    ~PlaceController() override;
    PlaceController(const PlaceController&) = delete;
    PlaceController& operator=(const PlaceController&) = delete;

    std::unique_ptr<TModel> Model;
    Engine::Ref<TView> View;

    Engine::Ref<Engine::Transform> Transform() const override;
    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state; a second call does nothing. The kind's destructor calls it, while
    // the pads the states use still exist.
    void Dispose();

protected:
    // An unbuilt place (no view, no pads, no states): what the game manager's registry reads.
    explicit PlaceController(std::unique_ptr<TModel> unbuilt);
    // A place built from its view by the kind's constructor, which then takes the steps below.
    explicit PlaceController(Engine::Ref<TView> view);

    // What the construction reads from the level's context.
    struct Building {
        GameManager& gameManager;
        Config::GameConfig& config;
        Domain::GameModel& saved;
    };
    // The first step, from the kind's own constructor, so the controller is installed in its
    // child context under the kind's class: that context, and the state machine injected from it.
    Building BeginBuilding(const Injection::Context& context);
    // The row of a place numbered in its own table (rooms, toilets, cleaners) and its entity id,
    // which the view's scene object takes as its name. Throws a message naming the view, the table
    // and the kind when the current hotel and prestige stage have no row of the view's number.
    template <class TRow>
    std::string FindNumberedRow(const Domain::GameModel& saved, const TRow*& row, std::string_view table,
                                std::string_view kind) const;
    // The model built from the row, with the purchase and the part-paid price saved under its
    // entity id (and, withUpgrade, the part-paid upgrade price).
    void AdoptModel(std::unique_ptr<TModel> model, const Domain::GameModel& saved, const std::string& id,
                    bool withUpgrade = false);
    // The place's sign above it shows the model.
    void ShowOnSign();

private:
    std::unique_ptr<Core::StateManager<State>> _stateManager;
};

} // namespace Game::Level
