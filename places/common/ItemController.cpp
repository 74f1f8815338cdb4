#include "places/common/ItemController.h"

namespace Game::Level {

ItemController::ItemController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type)
    : _model(std::make_unique<ItemModel>()), _transform(transform), _radius(radius), _type(type) {}

} // namespace Game::Level
