#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemReusableView.h"

namespace Game::Level {

// A bed: its radial fill bar, the cleaning points (one child per room level) and the point
// where a guest lies.
class ItemReusablePointsView : public ItemReusableView {
public:
    Engine::Ref<Engine::Transform> _fillBarRadial;
    Engine::Ref<Engine::Transform> _cleanPoint;
    Engine::Ref<Engine::Transform> _sleepPoint;

    // Moves the radial bar to the cleaning point of the level (when there is one) and returns
    // the bar, where the bed's pad then stands.
    Engine::Ref<Engine::Transform> GetCleanTra(int level);
    Engine::Ref<Engine::Transform> SleepPoint() const { return _sleepPoint; }
    Engine::Ref<Engine::Transform> FillBarRadial() const { return _fillBarRadial; }
};

} // namespace Game::Level
