/*
 * Hands the model to the pile on construction; an empty view is skipped.
 */
#include "places/common/CashPileController.h"

namespace Game::Level {

CashPileController::CashPileController(Engine::Ref<CashPileView> view, EntityModel* model)
    : View(view), Model(model) {
    if (View) View->SetModel(Model);
}

} // namespace Game::Level
