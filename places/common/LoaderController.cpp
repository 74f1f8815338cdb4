/*
 * Builds a loader from its scene view, its table row and the saved game, then drives it by
 * replacing its current state. The constructor sets up the state machinery, the model and the pad
 * but enters no state; InitializeStaff does that afterwards. The staff operations update the
 * walk-to-item flag where it changes and pass a new state to SwitchToState. A default-built loader
 * has only an empty model, so the accessors and the switch check for a missing view or state
 * manager.
 */
#include "places/common/LoaderController.h"

#include <stdexcept>
#include <string>

#include "characters/common/LoaderUnitView.h"
#include "characters/staff/LoaderArrivedToUtilityState.h"
#include "characters/staff/LoaderHiddenState.h"
#include "characters/staff/LoaderIdleState.h"
#include "characters/staff/LoaderInitializeState.h"
#include "characters/staff/LoaderReadyToPurchaseState.h"
#include "characters/staff/LoaderWalkHomeState.h"
#include "characters/staff/LoaderWalkToItemState.h"
#include "characters/staff/LoaderWalkToUtilityState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_LoaderConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/EntityController.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemPads.h"
#include "places/common/LoaderView.h"
#include "places/common/PaymentStep.h"

namespace Game::Level {

using Utilities::MathUtil;
using namespace Loader::LoaderStates;

// InventoryMax() reads Model without a check, so even an unbuilt loader gets a model, with an
// empty id and level 0.
LoaderController::LoaderController()
    : Model(std::make_unique<LoaderModel>(std::string(), 0, ::Game::Config::EntityType::Loader,
                                          ::Game::Config::l_LoaderConfig{})) {}

// The view must not be null, as it is read at once. Its figure may be missing; the home position
// then keeps its default value.
LoaderController::LoaderController(Engine::Ref<LoaderView> view, const Injection::Context& context) : View(view) {
    LoaderUnitView* figure = view->UnitView.Get();
    // This class has its own View that hides the base's member, so the base one has to be set by
    // its qualified name.
    StaffController::View = Engine::Ref<Level::UnitView>(figure);
    if (figure) _homePosition = figure->transform().position();
    _targetInventory = view->TargetInventory;

    // The loader gets a context of its own on top of the given one, and installs itself there
    // before the state manager is injected.
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    _context->Install(*this, *_injector);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    _injector->Inject(*_stateManager);

    const GameManager& gameManager = context.Get<GameManager>();
    const ::Game::Config::GameConfig& config = context.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const auto* row = ::Game::Config::l_LoaderConfig::Find(hotel, view->Number, prestige);
    // The view is renamed only further down, so the message still carries its scene name. Throwing
    // here skips the destructor, but the smart pointers already filled release what they hold.
    if (!row)
        throw std::runtime_error("Loader view " + view->gameObject().name +
                                 " not built: no l_LoaderConfig row for loader " + std::to_string(view->Number));

    // The id is the key for the saved level, purchase and price below, so changing how it is
    // formed would cut a loader off from its saved progress.
    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, row->Number);
    view->gameObject().name = id;
    Model = std::make_unique<LoaderModel>(id, EntityController::LoadSavedLevel(saved, id), view->Type, *row);
    EntityController::LoadSavedPurchase(*Model, saved, id);
    // The price the model holds at this point is passed in and then replaced by the result, so the
    // model has to be complete first. The HUD is bound after that and starts from the loaded
    // values.
    Model->PriceUpdate = EntityController::LoadPrice(saved, PaymentStep::UpdateResidueName(id), Model->PriceUpdate);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());
    // MakePad returns null when the view has no pad object, so ItemBuyUpdate() can be null.
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
}

LoaderController::~LoaderController() {
    // Runs before any member is destroyed, so the context and injector still exist while the state
    // manager is disposed.
    Dispose();
}

LoaderUnitView* LoaderController::UnitView() const {
    return View ? View->UnitView.Get() : nullptr;
}

Engine::Ref<Engine::Transform> LoaderController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

Engine::Ref<Engine::Transform> LoaderController::InventoryHolder() const {
    LoaderUnitView* figure = UnitView();
    return figure ? figure->InventoryHolder : Engine::Ref<Engine::Transform>();
}

void LoaderController::InitializeStaff() {
    SwitchToState(std::make_unique<LoaderInitializeState>());
}

void LoaderController::Dispose() {
    // The manager is kept after disposal, so an explicit Dispose is followed by a second one from
    // the destructor.
    if (_stateManager) _stateManager->Dispose();
}

void LoaderController::WalkToItem(Engine::Vector3 position) {
    // Set before the switch, so that anything the new state runs on entry already reads the new
    // value.
    IsWalkToItem = true;
    SwitchToState(std::make_unique<LoaderWalkToItemState>(position));
}

void LoaderController::WalkHome() {
    IsWalkToItem = false;
    SwitchToState(std::make_unique<LoaderWalkHomeState>(_homePosition));
}

void LoaderController::ArrivedToUtility() {
    // Leaves IsWalkToItem as it was, unlike the walks home and to a utility, which clear it.
    SwitchToState(std::make_unique<LoaderArrivedToUtilityState>());
}

void LoaderController::Idle() {
    IsWalkToItem = false;
    SwitchToState(std::make_unique<LoaderIdleState>());
}

void LoaderController::ReadyToPurchase() {
    SwitchToState(std::make_unique<LoaderReadyToPurchaseState>());
}

void LoaderController::WalkToUtility(Engine::Vector3 position) {
    IsWalkToItem = false;
    SwitchToState(std::make_unique<LoaderWalkToUtilityState>(position));
}

void LoaderController::Hidden() {
    SwitchToState(std::make_unique<LoaderHiddenState>());
}

void LoaderController::SwitchToState(std::unique_ptr<State> state) {
    // Without a state manager the new state is destroyed unused and the loader stays as it is.
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

LoaderController::State* LoaderController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

} // namespace Game::Level
