#include "places/horse/HorseMewsController.h"

#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "framework/flow/GameManager.h"
#include "places/horse/HorseMewsInitializeState.h"
#include "places/horse/HorseMewsView.h"
#include "places/venue/VenueRows.h"

namespace Game::Level {

HorseMewsController::HorseMewsController()
    : Model(std::make_unique<HorseMewsModel>(std::string(), 0, Config::EntityType::HorseMews,
                                             Config::l_SpecialConfig{})) {}

HorseMewsController::HorseMewsController(Engine::Ref<HorseMewsView> view, const Injection::Context& context,
                                         bool isPurchased)
    : View(view) {
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    Domain::GameModel& saved = *child.Get<GameManager>().Model;
    const Config::GameConfig& config = child.Get<Config::GameConfig>();
    const Config::l_SpecialConfig& row = Venue::VenueRows::Find(*view, saved, true);
    const std::string id = Venue::VenueRows::NameView(*view, saved, row.Number);
    Model = std::make_unique<HorseMewsModel>(id, 0, view->Type, row);
    Model->PricePurchase = LoadPrice(saved, id, Model->PricePurchase);
    if (isPurchased) saved.SavePlaceIsPurchased(id);
    Model->IsPurchased = saved.LoadPlaceIsPurchased(id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    if (ItemHorseMewsView* pad = view->Item.Get()) {
        _item = std::make_unique<ItemHorseMewsController>(Engine::Ref<Engine::Transform>(&pad->transform()),
                                                          config.PlayerCleanItemRadius, pad->Type(),
                                                          Engine::Ref<ItemHorseMewsView>(pad), row.Area, row.Number);
        Item = _item.get();
    }
    if (ItemView* buy = view->ItemBuyUpdateView.Get())
        _itemBuyUpdate = std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&buy->transform()),
                                                          config.PlayerBuyUpdateRadius, buy->Type());
    SwitchToState(std::make_unique<Horse::HorseMewsStates::HorseMewsInitializeState>());
}

HorseMewsController::~HorseMewsController() {
    Dispose();
}

Engine::Ref<Engine::Transform> HorseMewsController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void HorseMewsController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

HorseMewsController::State* HorseMewsController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void HorseMewsController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
