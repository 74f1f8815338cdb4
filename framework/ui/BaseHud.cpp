/*
 * The shown state is the object's own active flag; nothing is cached here.
 */
#include "framework/ui/BaseHud.h"

#include "engine/core/GameObject.h"

namespace Game::UI::Hud {

bool BaseHud::IsActive() const {
    return gameObject().activeSelf();
}

void BaseHud::SetIsActive(bool active) {
    gameObject().SetActive(active);
}

} // namespace Game::UI::Hud
