/*
 * Hands out skin cells and takes them back for reuse. Take walks the spares with the _next cursor
 * and builds a copy only when they run out; Release stores the cells again and rewinds the cursor,
 * so it has to run between one opening's takes and the next.
 */
#include "progression/person/PifuCellPool.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSerializer.h"

namespace Game::UI::Hud {

Engine::Ref<personPifuView> PifuCellPool::Take(const personPifuView& original, Engine::Transform* container) {
    while (_next < _spare.size()) {
        Engine::Ref<personPifuView> cell = _spare[_next++];
        if (cell) return cell; // a spare destroyed with its scene is skipped
    }
    // The template is written from the first original and then kept, so a later call with another
    // original still yields copies of the first.
    if (!_template)
        _template = Engine::Template::FromJson(Engine::SceneSerializer::WriteObject(original.gameObject()),
                                               "copy of '" + original.gameObject().name + "'");
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*_template, container);
    if (!copy) return nullptr;
    copy->SetActive(false);
    return copy->GetComponent<personPifuView>();
}

// `cells` has to hold the cells taken since the last release: they lie before _next, so `rest`
// lacks them and they would drop out of the pool. With spares A, B, C and A, B taken, the order
// stays A, B, C.
void PifuCellPool::Release(std::vector<Engine::Ref<personPifuView>>& cells) {
    // Spares not taken this opening stay behind the ones that were, in the container's order.
    std::vector<Engine::Ref<personPifuView>> rest(_spare.begin() + static_cast<std::ptrdiff_t>(_next),
                                                  _spare.end());
    _spare.clear();
    _next = 0;
    for (const Engine::Ref<personPifuView>& cell : cells) {
        if (!cell) continue;
        cell->gameObject().SetActive(false);
        _spare.push_back(cell);
    }
    for (const Engine::Ref<personPifuView>& cell : rest)
        if (cell) _spare.push_back(cell);
    cells.clear();
}

} // namespace Game::UI::Hud
