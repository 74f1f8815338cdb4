/*
 * Recycles the copies of a window's award item: Take hands out a spare or builds a new one, and
 * Release hides the used copies and puts them back among the spares. Between the two calls the
 * caller holds the list, and only copies passed to Release can be used again.
 */
#include "services/hud/AwardItemPool.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace Game::UI::Hud {

// A spare stays under the parent it was built with; the container counts only for a new copy.
Engine::Ref<ComAwardItemView> AwardItemPool::Take(const ComAwardItemView& original,
                                                  Engine::Transform* container) {
    while (!_spare.empty()) {
        Engine::Ref<ComAwardItemView> item = _spare.front();
        _spare.erase(_spare.begin());
        if (item) return item; // a spare destroyed with its scene is skipped
    }
    // Written the first time no spare is left; later calls keep it even if they pass another
    // original.
    if (!_template) _template = ComAwardItemView::AsTemplate(original);
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*_template, container);
    return copy ? copy->GetComponent<ComAwardItemView>() : nullptr;
}

void AwardItemPool::Release(std::vector<Engine::Ref<ComAwardItemView>>& items) {
    for (const Engine::Ref<ComAwardItemView>& item : items) {
        if (!item) continue;
        Engine::Tweens::Kill(*item); // an appearance cut short does not finish on a hidden copy
        item->StopEffects();
        item->gameObject().SetActive(false);
        _spare.push_back(item);
    }
    items.clear();
}

} // namespace Game::UI::Hud
