#include "places/room/RoomController.h"

#include <stdexcept>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_RoomConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemRoomController.h"
#include "places/common/PaymentStep.h"
#include "places/common/RoomView.h"
#include "places/room/RoomInitializeState.h"

namespace Game::Level {

using Utilities::MathUtil;

RoomController::RoomController()
    : Model(std::make_unique<RoomModel>(std::string(), 0, ::Game::Config::EntityType::Room,
                                        ::Game::Config::l_RoomConfig{}, 0, 0)) {}

RoomController::RoomController(Engine::Ref<RoomView> view, const Injection::Context& context) : View(view) {
    CameraAngleSign = view->CameraAngleSign;
    Injection::Context& child = MakeChildContext(context);
    _stateManager = std::make_unique<Core::StateManager<State>>();
    ChildInjector()->Inject(*_stateManager);

    GameManager& gameManager = child.Get<GameManager>();
    const ::Game::Config::GameConfig& config = child.Get<::Game::Config::GameConfig>();
    const Domain::GameModel& saved = *gameManager.Model;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    Config = ::Game::Config::l_RoomConfig::Find(hotel, view->Number, prestige);
    if (!Config)
        throw std::runtime_error("Place view " + view->gameObject().name +
                                 " not built: no l_RoomConfig row for room " + std::to_string(view->Number));

    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, Config->Number);
    view->gameObject().name = id;
    Model = std::make_unique<RoomModel>(id, LoadSavedLevel(saved, id), view->Type, *Config,
                                        saved.LoadPlaceVisualIndex(id), CameraAngleSign);
    LoadSavedPurchase(*Model, saved, id);
    Model->PriceUpdate = LoadPrice(saved, PaymentStep::UpdateResidueName(id), Model->PriceUpdate);
    if (EntityHudView* hud = view->HudView.Get()) hud->SetModel(Model.get());

    for (const auto& item : view->Items) {
        _items.push_back(std::make_unique<ItemRoomController>(
            Engine::Ref<Engine::Transform>(&item->transform()), config.PlayerCleanItemRadius, item->Type(),
            item.Get(), Config->Area));
        _itemViews.push_back(_items.back().get());
    }
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius + 1.0f);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);

    SwitchToState(std::make_unique<Room::RoomState::RoomInitializeState>());
}

RoomController::~RoomController() {
    Dispose();
}

Engine::Ref<Engine::Transform> RoomController::Transform() const {
    return View ? Engine::Ref<Engine::Transform>(&View->transform()) : Engine::Ref<Engine::Transform>();
}

void RoomController::SwitchToState(std::unique_ptr<State> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

RoomController::State* RoomController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void RoomController::SetUpBuid() {
    Model->SetChanged();
}

void RoomController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
