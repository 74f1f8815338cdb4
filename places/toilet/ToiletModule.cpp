/*
 * Builds the level's toilets, lists them with the game manager and turns player idle and walk
 * events into drop requests for cabins that have run out. The module owns the toilets through
 * _toilets, while the game manager gets plain pointers to them; Dispose clears its toilet list and
 * removes their pads. Injection must come before Initialize, because building a toilet needs the
 * context and the game manager.
 */
#include "places/toilet/ToiletModule.h"

#include <cmath>
#include <exception>

#include "characters/common/PlayerController.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/LevelView.h"
#include "places/common/ItemToiletController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level::Toilet {

using Config::ConstConfig;
using Events::EventManager;

ToiletModule::ToiletModule(Engine::Ref<ToiletModuleView> view) : Module(view) {}

ToiletModule::~ToiletModule() {
    Dispose();
}

Injection::InjectFieldList ToiletModule::InjectFields() const {
    return Injection::Inject<&ToiletModule::_gameManager, &ToiletModule::_levelView, &ToiletModule::_context,
                             &ToiletModule::_config>();
}

void ToiletModule::Initialize() {
    SetToilets();
    for (std::string_view name : {ConstConfig::Player_ON_IDLE, ConstConfig::Player_ON_WALK})
        EventManager::Instance().onEvent(name, this, [this](const std::any& payload) { OnPlayerIdle(payload); });
    _subscribed = true;
}

void ToiletModule::SetToilets() {
    if (!_view) return;
    for (const Engine::Ref<ToiletView>& view : _view->ToiletViews) {
        if (!view) continue;
        std::unique_ptr<ToiletController> toilet;
        try {
            // A toilet that throws while being built is logged and left out; the others are still
            // built.
            toilet = std::make_unique<ToiletController>(view, *_context);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            continue;
        }
        // The raw pointers are taken before the move below, which leaves toilet empty.
        _gameManager->Toilets.push_back(toilet.get());
        _gameManager->Entities.push_back(toilet.get());
        _toilets.push_back(std::move(toilet));
    }
}

std::int64_t ToiletModule::NowTicks() {
    // One millisecond is 10000 ticks of 100 ns, so 500 ms gives 5000000, the value of
    // DropIntervalTicks.
    return static_cast<std::int64_t>(std::llround(Engine::Clock::PreciseMs() * 10000.0));
}

void ToiletModule::OnPlayerIdle(const std::any&) {
    if (!_gameManager || !_gameManager->Player || !_gameManager->Player->View) return;
    ItemController* cabine = _gameManager->FindNearestCabine();
    auto* toiletCabine = dynamic_cast<ItemToiletController*>(cabine);
    // The cast gives null both when no cabin was found and when the nearest one is of another
    // kind.
    if (!toiletCabine || toiletCabine->IsAvailable()) return;
    const std::int64_t now = NowTicks();
    // After a request at tick 20000000, one at 24999999 is skipped and one at 25000000 passes. The
    // flag lets the first request through whatever the clock reads.
    if (_hasAskedDrop && now - Ticks < DropIntervalTicks) return;
    _hasAskedDrop = true;
    Ticks = now;
    _gameManager->FirePlayerTryDropInventory(cabine);
}

void ToiletModule::Dispose() {
    // The destructor calls Dispose too, so the flag keeps a second call from removing the handlers
    // again.
    if (_subscribed) {
        _subscribed = false;
        for (std::string_view name : {ConstConfig::Player_ON_IDLE, ConstConfig::Player_ON_WALK})
            EventManager::Instance().offEvent(name, this);
    }
    if (!_gameManager) return;
    for (const auto& toilet : _toilets) {
        toilet->Dispose();
        // Its pads go with it: a level built again on this game manager must not find them.
        for (const auto& cabine : toilet->CabinesMap)
            _gameManager->RemoveItem(cabine.first);
        _gameManager->RemoveItem(toilet->ItemBuyUpdate());
        _gameManager->RemoveItem(toilet->ItemCashPile());
    }
    _gameManager->Toilets.clear();
}

} // namespace Game::Level::Toilet
