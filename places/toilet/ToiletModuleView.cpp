/*
 * Fills the list of toilet views that ToiletModule walks to build its toilets; until Awake has
 * run, that list is empty.
 */
#include "places/toilet/ToiletModuleView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level::Toilet {

void ToiletModuleView::Awake() {
    ToiletViews = gameObject().GetComponentsInChildren<ToiletView>();
}

void ToiletModuleView::Register() {
    Engine::ComponentRegistry::Register<ToiletModuleView>("ToiletModuleView");
}

} // namespace Game::Level::Toilet
