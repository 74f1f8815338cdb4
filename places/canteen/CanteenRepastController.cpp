#include "places/canteen/CanteenRepastController.h"

#include <stdexcept>
#include <string>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkToCanteenRepastState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenRepastInitializeState.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemRepastController.h"
#include "places/common/LineController.h"

namespace Game::Level {

using Utilities::MathUtil;

CanteenRepastController::CanteenRepastController()
    : Model(std::make_unique<CanteenRepastModel>(std::string(), 0, ::Game::Config::EntityType::CanteenRepast,
                                                 ::Game::Config::l_SpecialConfig{})) {}

CanteenRepastController::CanteenRepastController(Engine::Ref<CanteenRepastView> view,
                                                 const Injection::Context& context, bool isPurchased)
    : View(view) {
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    GameManager& gameManager = child.Get<GameManager>();
    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    Domain::GameModel& saved = *gameManager.Model;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const ::Game::Config::l_SpecialConfig* row =
        ::Game::Config::l_SpecialConfig::Find(hotel, view->Type, view->Number);
    if (!row)
        throw std::runtime_error("Place view " + view->gameObject().name + " not built: no l_SpecialConfig row for table " +
                                 std::to_string(view->Number) + " in hotel " + std::to_string(hotel));
    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, row->Number);
    view->gameObject().name = id;
    Model = std::make_unique<CanteenRepastModel>(id, 0, view->Type, *row);
    LoadSavedPurchase(*Model, saved, id);
    // The first tables come with the hall: bought and saved so at once.
    if (isPurchased && !Model->IsPurchased) {
        saved.SavePlaceIsPurchased(id);
        Model->IsPurchased = true;
    }
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    if (ItemCanteenRepastView* dishes = view->Item.Get()) {
        _item = std::make_unique<ItemRepastController>(Engine::Ref<Engine::Transform>(&dishes->transform()),
                                                       config.PlayerRepastItemRadius, dishes->Type(),
                                                       Engine::Ref<ItemCanteenRepastView>(dishes), Model->Area);
        Item = _item.get();
    }
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    if (ItemView* pile = view->ItemCashPileView.Get()) {
        _itemCashPile = std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&pile->transform()),
                                                         config.PlayerCashPileRadius, pile->Type());
        ItemCashPile = _itemCashPile.get();
    }

    SwitchToState(std::make_unique<Canteen::CanteenRepastStates::CanteenRepastInitializeState>());
}

CanteenRepastController::~CanteenRepastController() {
    Dispose();
}

Engine::Ref<Engine::Transform> CanteenRepastController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void CanteenRepastController::CheckIfCustomerCanProceedPool(GameManager& gameManager) {
    LineController* line = gameManager.Canteen ? gameManager.Canteen->Line : nullptr;
    UnitController* front = line ? line->GetFirstCustomer() : nullptr;
    if (!front) return;
    front->SwitchToState(std::make_unique<Unit::UnitWalkToCanteenRepastState>(this));
    line->RearrangeCustomersLine();
}

void CanteenRepastController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

CanteenRepastController::State* CanteenRepastController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void CanteenRepastController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
