/*
 * Assembles the elevator and owns what its states work with: the model, the two pads, its own
 * injection context and the state manager. The constructor first sets up injection, then loads the
 * saved level and purchase, makes the pads and starts the initialize state, which picks the real
 * first state. After that, control lies with the states, which call back SwitchToState to replace
 * each other.
 */
#include "places/elevator/ElevatorController.h"

#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/ItemPads.h"
#include "places/common/SpecialRows.h"
#include "places/elevator/ElevatorInitializeState.h"
#include "places/elevator/ElevatorView.h"

namespace Game::Level {

ElevatorController::ElevatorController(Engine::Ref<ElevatorView> view, const Injection::Context& context)
    : View(view) {
    // A context of the elevator's own on top of the level's: states get this elevator from it as
    // well as the level's shared objects. It must be ready before the first state is made current.
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    _context->Install(*this, *_injector);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    _injector->Inject(*_stateManager);

    GameManager& gameManager = context.Get<GameManager>();
    const ::Game::Config::GameConfig& config = context.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const int hotel = saved.Hotel();
    const ::Game::Config::l_SpecialConfig& row = SpecialRows::Find(*view, saved, false);
    // Named after the hotel it leads to, not after the view's number.
    const std::string id = SpecialRows::NameView(*view, saved, hotel + 1);
    // In hotel 1 both the number in the id and the model's next hotel are 2. The saved level is
    // looked up under that same id.
    Model = std::make_unique<ElevatorModel>(id, EntityController::LoadSavedLevel(saved, id), view->Type, row,
                                            hotel + 1, gameManager.MaxLevels());
    EntityController::LoadSavedPurchase(*Model, saved, id);
    // The sign gets a plain pointer; the controller keeps ownership of the model.
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());
    _showHudItem = MakePad(view->ShowHudItemView.Get(), config.PlayerElevatorItemRadius);
    _buyUpdateItem = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    // Must stay last: for a bought elevator this leads on to the purchased state, which already
    // uses the view, the model and the travel pad.
    SwitchToState(std::make_unique<Elevator::ElevatorState::ElevatorInitializeState>());
}

ElevatorController::~ElevatorController() {
    // Ends the state while the pads are alive. Members are destroyed in reverse order of
    // declaration, so left to that, the pads would go before the state manager. The qualified name
    // shows that no override in a derived class is called from here.
    ElevatorController::Dispose();
}

void ElevatorController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

ElevatorController::State* ElevatorController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void ElevatorController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
