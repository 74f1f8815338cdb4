#include "characters/cash/CashController.h"

#include "characters/cash/CashFlyToPileState.h"
#include "characters/cash/CashFlyToPlayerState.h"
#include "characters/cash/CashFlyToRemoveState.h"
#include "characters/cash/CashIdleState.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"

namespace Game::Level {

CashController::CashController(Engine::Ref<CashView> view, Engine::Vector3 position,
                               const Injection::Context& context)
    : View(std::move(view)) {
    Place(position);
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    _context->Install(*this, *_injector);
    _stateManager = std::make_unique<Core::StateManager<CashState>>();
    _injector->Inject(*_stateManager);
}

CashController::~CashController() = default;

void CashController::Place(Engine::Vector3 position) {
    if (CashView* view = View.Get()) view->transform().SetPosition(position);
}

void CashController::Reset(Engine::Ref<CashView> view, Engine::Vector3 position) {
    View = std::move(view);
    Place(position);
}

void CashController::FlyToPlayer(bool isPet) {
    auto flight = std::make_unique<CashFlyToPlayerState>();
    flight->IsPet = isPet;
    _stateManager->SwitchToState(std::move(flight));
}

void CashController::FlyToPile(Engine::Vector3 endPosition, bool isVip, bool isRemove) {
    auto flight = std::make_unique<CashFlyToPileState>(endPosition);
    flight->elapsedTime = 0.0f;
    flight->IsVip = isVip;
    flight->IsRemove = isRemove;
    _stateManager->SwitchToState(std::move(flight));
}

void CashController::FlyToRemove(Engine::Vector3 endPosition) {
    _stateManager->SwitchToState(std::make_unique<CashFlyToRemoveState>(endPosition));
}

void CashController::Idle() {
    _stateManager->SwitchToState(std::make_unique<CashIdleState>());
}

void CashController::FireRemoveCash() {
    REMOVE_CASH.Invoke(this);
}

void CashController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

CashState* CashController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

Engine::Transform* CashController::Transform() const {
    CashView* view = View.Get();
    return view ? &view->transform() : nullptr;
}

Engine::Transform* CashController::Rotation() const {
    CashView* view = View.Get();
    return view ? view->Rotation.Get() : nullptr;
}

} // namespace Game::Level
