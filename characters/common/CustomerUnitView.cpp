/*
 * Switches a guest's props and picks its skin colour. Hiding the eyes is immediate, while showing
 * them goes through a coroutine that reads the shared wanted flag when its wait ends.
 */
#include "characters/common/CustomerUnitView.h"

#include "engine/core/Random.h"

namespace Game::Level {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& prop, bool show) {
    if (Engine::GameObject* object = prop.Get()) object->SetActive(show);
}

} // namespace

void CustomerUnitView::SetSkinMaterial() {
    Engine::MeshRenderer* renderer = skinRenderer.Get();
    if (renderer == nullptr || skinMaterials.empty()) return;
    // The pick is used directly as an index, so it has to stay below the list size: three skins
    // allow 0 to 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(skinMaterials.size()));
    renderer->color = skinMaterials[static_cast<std::size_t>(pick)];
}

// Shows the eyes later with what is wanted by then: waking up in between keeps them hidden.
void CustomerUnitView::RefEyes(bool show) {
    _eyesWanted = show;
    if (!show) {
        Show(eyes, false);
        return;
    }
    // An inactive guest starts no wait; only the wanted flag is kept.
    if (gameObject().activeInHierarchy()) StartCoroutine(ShowEyesLater());
}

Engine::Coroutine CustomerUnitView::ShowEyesLater() {
    co_await Engine::WaitForSeconds(kEyesDelay);
    Show(eyes, _eyesWanted);
}

void CustomerUnitView::Drink(bool show) {
    Show(wine, show);
}

void CustomerUnitView::Tea(bool show) {
    Show(tea, show);
}

} // namespace Game::Level
