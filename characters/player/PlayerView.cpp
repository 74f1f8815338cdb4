/*
 * Matches the figure's props to what the player is doing; a prop that is not set is skipped.
 */
#include "characters/player/PlayerView.h"

namespace Game::Level {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& prop, bool show) {
    if (Engine::GameObject* object = prop.Get()) object->SetActive(show);
}

} // namespace

void PlayerView::SetCurrentState(std::string_view className) {
    _currentState = className;
    Engine::GameObject* brush = broom.Get();
    if (brush == nullptr) return;
    // The names are compared as text, so renaming either state class without changing it here
    // leaves the broom hidden.
    brush->SetActive(_currentState == "PlayerCleaningState" || _currentState == "PlayerCleanPlaceState");
    // Asked after SetActive, so a broom under an inactive parent plays no effect.
    if (PlayerViewVfx* vfx = ViewVfx.Get()) vfx->PlayCleanVfx(brush->activeInHierarchy());
}

void PlayerView::Drink(bool show) {
    Show(winePot, show);
}

void PlayerView::Feed(bool show) {
    Show(food, show);
}

} // namespace Game::Level
