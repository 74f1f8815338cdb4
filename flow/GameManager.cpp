/*
 * Builds the level's registry and keeps its list of pads, and passes gameplay events on to their
 * listeners. The constructor fills in the hooks, then loads the model, then runs the set-up steps
 * that depend on both. AddItem and RemoveItem keep the pads unique and in priority order. The Fire
 * methods forward their arguments unchanged and alter no list, so a caller has to register a new
 * controller itself.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <typeinfo>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "places/common/ItemBonfireAreaWoodController.h"
#include "places/common/ItemController.h"
#include "places/common/ItemHorseParkSaddleController.h"

namespace Game {

// Only the address of config is kept, so the configuration must outlive this object.
GameManager::GameManager(::Game::Config::GameConfig& config, GameManagerHooks hooks)
    : _hooks(std::move(hooks)) {
    // A hook left empty by the caller falls back to the live source.
    const GameManagerHooks defaults = GameManagerHooks::Defaults();
    // RandomRange in the header calls this hook without a test, and calling an empty std::function
    // throws, so it must be filled here. UnlockAreaDequeue gets no fallback and is tested where it
    // is used.
    if (!_hooks.RandomRange) _hooks.RandomRange = defaults.RandomRange;
    if (!_hooks.LocalTime) _hooks.LocalTime = defaults.LocalTime;

    Config = &config;
    Model = ::Game::Domain::GameModel::Load(config);
    Model->SaveHotel(Model->Hotel());
    // This step and the next take no arguments, so the configuration, model and hooks have to be
    // stored before them.
    InitMaxProgress();
    RefInitializeDate();
}

// Defined here because unique_ptr needs the complete GameModel type to delete it, and the header
// only declares that type.
GameManager::~GameManager() = default;

// The registry holds no subscriptions of its own: its listeners subscribe to its events and
// leave them when their level objects end.
void GameManager::Enable() {}
void GameManager::Dispose() {}

// --- Pads in play -----------------------------------------------------------------------

void GameManager::AddItem(Level::ItemController* item, bool isInvoke) {
    // A null or a pad already listed is ignored, and no event fires for it.
    if (item == nullptr || ContainsItem(item)) return;
    // Saddle and wood pads go first so that they win distance ties against other pads.
    const std::type_info& kind = typeid(*item);
    // typeid compares the exact class, so a class derived from either of these would go to the
    // back. With pads A and B listed, adding wood W and then saddle S gives S, W, A, B.
    if (kind == typeid(Level::ItemBonfireAreaWoodController) ||
        kind == typeid(Level::ItemHorseParkSaddleController))
        _items.insert(_items.begin(), item);
    else
        _items.push_back(item);
    // Fired after the insertion, so a listener already finds the pad in the list.
    if (isInvoke) ITEM_ADDED.Invoke(item);
}

void GameManager::RemoveItem(Level::ItemController* item) {
    // Only addresses are compared, so the pad is not touched. One that is not listed is ignored,
    // and the rest keep their order.
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found != _items.end()) _items.erase(found);
}

bool GameManager::ContainsItem(Level::ItemController* item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
}

// --- Gameplay events --------------------------------------------------------------------

void GameManager::FireAddGameProgress(Engine::Vector3 position, int progressDelta, int progressDeltaPass) {
    ADD_GAME_PROGRESS.Invoke(position, progressDelta, progressDeltaPass);
}
void GameManager::FireProgressChanged(int progress) {
    PROGRESS_CHANGED.Invoke(progress);
}
void GameManager::FireLevelChanged(int lvl) {
    LEVEL_CHANGED.Invoke(lvl);
}
void GameManager::FireAreaPurchased(Level::AreaController* area) {
    AREA_PURCHASED.Invoke(area);
}
void GameManager::FireEntityPurchased(EntityType entity) {
    ENTITY_PURCHASED.Invoke(entity);
}

void GameManager::FireFlyToRemoveCash(Engine::Vector3 endPosition) {
    // The camera drops its pending unlock flights first, listened to or not.
    if (_hooks.UnlockAreaDequeue) _hooks.UnlockAreaDequeue();
    FLY_TO_REMOVE_CASH.Invoke(endPosition);
}

void GameManager::FireNotificationNeedLvl(Engine::Vector3 itemPosition, int lvl) {
    ON_NOTIFICATION_NEED_LVL.Invoke(itemPosition, lvl);
}
void GameManager::FireElevatorPurchased() {
    ELEVATOR_PURCHASED.Invoke();
}
void GameManager::FirePlayerTryDropInventory(Level::ItemController* item) {
    ON_PLAYER_TRY_DROP_INVENTORY.Invoke(item);
}
void GameManager::FireCleanerPurchased(Level::CleanerController* cleaner) {
    CLEANER_PURCHASED.Invoke(cleaner);
}
void GameManager::FireCustomerNeed(bool isNeed, InventoryType type) {
    CUSTOMERNEED.Invoke(isNeed, type);
}
// Returns no answer itself: the callback goes to the listeners, and an answer arrives only if one
// of them calls it.
void GameManager::IsCustomerToPlace(const std::function<void(bool)>& action) {
    ISCUSTOMERTOPLACE.Invoke(action);
}
void GameManager::FirePlayerBuyCanteen() {
    CANTEEN_PURCHASED.Invoke();
}
void GameManager::FirePlayerBuyHorsePark() {
    HORSEPARK_PURCHASED.Invoke();
}
void GameManager::FirePlayerRideSwitch(bool isRide) {
    RIDE_SWITCH.Invoke(isRide);
}
void GameManager::FirePlayerBuyBonfire() {
    BONFIRE_PURCHASED.Invoke();
}
void GameManager::HideAdsBoxs() {
    HIDE_ADSBOX.Invoke();
}

} // namespace Game
