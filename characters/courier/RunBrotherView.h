#pragma once

#include "characters/common/RunBrotherUnitView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/EntityView.h"

namespace Game::Level {

// The courier's scene view: its walking figure (with the goods holder) and the marker over its
// home point, hidden whenever the courier is hidden or hired.
class RunBrotherView : public EntityView {
public:
    Engine::Ref<RunBrotherUnitView> UnitView;
    Engine::Ref<Engine::GameObject> Marker;
};

} // namespace Game::Level
