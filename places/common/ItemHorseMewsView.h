#pragma once

#include <vector>

#include "characters/common/UnitView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemFillBarView.h"

namespace Game::Level {

// A horse stall: the horse standing in it, its saddle and the horse's walking path.
class ItemHorseMewsView : public ItemFillBarView {
public:
    Engine::Ref<UnitView> _horseUnitView;
    Engine::Ref<Engine::GameObject> _saddleObj;
    std::vector<Engine::Ref<Engine::Transform>> _wayPoints;

    Engine::Ref<UnitView> HorseUnitView() const { return _horseUnitView; }
    Engine::Ref<Engine::GameObject> SaddleObj() const { return _saddleObj; }
    const std::vector<Engine::Ref<Engine::Transform>>& WayPoints() const { return _wayPoints; }
};

} // namespace Game::Level
