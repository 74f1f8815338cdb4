/*
 * Switches a hotel's tap collider and its two looks in one call; a missing part is skipped and the
 * others still switch.
 */
#include "progression/map/mapObjItem.h"

#include "engine/physics/Collider.h"

namespace Game::UI::Hud {

void mapObjItem::RefMapState(bool unlocked) {
    if (Engine::Ref<Engine::Collider> collider = gameObject().GetComponent<Engine::Collider>())
        collider->SetEnabled(unlocked);
    if (_unlock) _unlock->SetActive(unlocked);
    if (_lock) _lock->SetActive(!unlocked);
}

} // namespace Game::UI::Hud
