/*
 * Hides the eyes at once but shows them only after kEyesDelay, and the wait reads _eyesWanted when
 * it ends, so a hide in between wins.
 */
#include "characters/common/VipUnitView.h"

namespace Game::Level {

void VipUnitView::RefEyes(bool show) {
    _eyesWanted = show;
    if (!show) {
        if (Engine::GameObject* object = eyes.Get()) object->SetActive(false);
        return;
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(ShowEyesLater());
}

Engine::Coroutine VipUnitView::ShowEyesLater() {
    co_await Engine::WaitForSeconds(kEyesDelay);
    if (Engine::GameObject* object = eyes.Get()) object->SetActive(_eyesWanted);
}

} // namespace Game::Level
