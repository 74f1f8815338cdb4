/*
 * Creates a pad's progress model and raises its events, passing the pad itself so that one handler
 * can serve several pads.
 */
#include "places/common/ItemController.h"

namespace Game::Level {

// The model must exist before a derived constructor's body calls BindView, which hands the view a
// raw pointer to it.
ItemController::ItemController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type)
    : _model(std::make_unique<ItemModel>()), _transform(transform), _radius(radius), _type(type) {}

void ItemController::FireItemFinished() {
    ITEM_FINISHED.Invoke(this);
}

void ItemController::FirePlayerOnItem() {
    PLAYER_ON_ITEM.Invoke(this);
}

void ItemController::FireUnitLeftToiletCabine() {
    UNIT_LEFT_TOILET_CABINE.Invoke(this);
}

void ItemController::FireRepastType(InventoryController* good) {
    UNIT_REPAST_TYPE.Invoke(this, good);
}

void ItemController::FireUseHorseSaddle() {
    USE_HORSE_SADDLE.Invoke(this);
}

void ItemController::FireUseBonfireWood() {
    USE_BONFIRE_WOOD.Invoke(this);
}

} // namespace Game::Level
