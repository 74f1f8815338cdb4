#pragma once

#include "engine/core/Ref.h"
#include "places/common/CashPileView.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// Binds a place's cash pile to the place's model, so the pile follows the model's Cash. The
// cash module makes one per pile when the level starts (after subscribing to the pile).
class CashPileController {
public:
    CashPileController(Engine::Ref<CashPileView> view, EntityModel* model);

    Engine::Ref<CashPileView> View;
    EntityModel* Model = nullptr;
};

} // namespace Game::Level
