#pragma once

#include "data/config/EntityType.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "places/common/ConstructionItemView.h"

namespace Game::Level {

// A wall that hides an area from a neighbour until that neighbour (HideOnArea, 0 = none) or
// a place of a kind (HideOnEntity, None = none) is bought; until then it follows the hotel
// level through its pieces.
class HotelWallView : public Engine::MonoBehaviour {
public:
    ::Game::Config::EntityType HideOnEntity = ::Game::Config::EntityType::None;
    int HideOnArea = 0;
    Engine::Ref<ConstructionItemView> Walls;
};

} // namespace Game::Level
