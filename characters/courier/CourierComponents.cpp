/*
 * Binds the courier view's fields to the names that scene files use for them, the first two being
 * fields inherited from EntityView.
 */
#include "characters/courier/CourierComponents.h"

#include "characters/courier/RunBrotherView.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

void RegisterCourierComponents() {
    Engine::ComponentRegistry::Register<RunBrotherView>("RunBrotherView")
        .Field("_type", &EntityView::Type)
        .Field("_number", &EntityView::Number)
        .Field("UnitView", &RunBrotherView::UnitView)
        .Field("Marker", &RunBrotherView::Marker);
}

} // namespace Game::Level
