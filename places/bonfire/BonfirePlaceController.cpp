#include "places/bonfire/BonfirePlaceController.h"

#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "framework/flow/GameManager.h"
#include "places/bonfire/BonfirePlaceInitializeState.h"
#include "places/bonfire/BonfirePlaceView.h"
#include "places/venue/VenueRows.h"

namespace Game::Level {

BonfirePlaceController::BonfirePlaceController()
    : Model(std::make_unique<BonfirePlaceModel>(std::string(), 0, Config::EntityType::BonfirePlace,
                                             Config::l_SpecialConfig{})) {}

BonfirePlaceController::BonfirePlaceController(Engine::Ref<BonfirePlaceView> view, const Injection::Context& context,
                                         bool isPurchased)
    : View(view) {
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    Domain::GameModel& saved = *child.Get<GameManager>().Model;
    const Config::GameConfig& config = child.Get<Config::GameConfig>();
    const Config::l_SpecialConfig& row = Venue::VenueRows::Find(*view, saved, true);
    const std::string id = Venue::VenueRows::NameView(*view, saved, row.Number);
    Model = std::make_unique<BonfirePlaceModel>(id, 0, view->Type, row);
    Model->PricePurchase = LoadPrice(saved, id, Model->PricePurchase);
    if (isPurchased) saved.SavePlaceIsPurchased(id);
    Model->IsPurchased = saved.LoadPlaceIsPurchased(id);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    if (ItemBonfirePlaceView* pad = view->Item.Get()) {
        _item = std::make_unique<ItemBonfirePlaceController>(Engine::Ref<Engine::Transform>(&pad->transform()),
                                                             config.PlayerCleanItemRadius, pad->Type(),
                                                             Engine::Ref<ItemBonfirePlaceView>(pad), row.Area,
                                                             row.Number);
        _item->UnitCountMax = static_cast<int>(view->CustomerPositions.size());
        Item = _item.get();
    }
    if (ItemView* buy = view->ItemBuyUpdateView.Get())
        _itemBuyUpdate = std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&buy->transform()),
                                                          config.PlayerBuyUpdateRadius, buy->Type());
    SwitchToState(std::make_unique<BonfirePlace::BonfirePlaceStates::BonfirePlaceInitializeState>());
}

BonfirePlaceController::~BonfirePlaceController() {
    Dispose();
}

void BonfirePlaceController::AddUnit(UnitController* unit, int index) {
    if (!Contains(unit)) _unitsMap.emplace_back(unit, index);
}

void BonfirePlaceController::RemoveUnit() {
    _unitsMap.clear();
}

int BonfirePlaceController::GetIndex(const UnitController* unit) const {
    for (const auto& [seated, index] : _unitsMap)
        if (seated == unit) return index;
    return 0;
}

bool BonfirePlaceController::Contains(const UnitController* unit) const {
    for (const auto& entry : _unitsMap)
        if (entry.first == unit) return true;
    return false;
}

Engine::Ref<Engine::Transform> BonfirePlaceController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void BonfirePlaceController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

BonfirePlaceController::State* BonfirePlaceController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void BonfirePlaceController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
