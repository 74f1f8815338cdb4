#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "progression/person/personPifuView.h"

namespace Game::UI::Hud {

// The copies of the character screen's skin cell. Building a cell's tree is most of what opening
// the screen costs, so cells outlive the opening that made them: closing hides them and the next
// opening fills them again, building only the cells it has more than any opening before. Cells
// keep their place among the container's children, so skins show in the order they are taken.
class PifuCellPool {
public:
    // A hidden copy of `original` under `container`: a spare one, else a new one.
    Engine::Ref<personPifuView> Take(const personPifuView& original, Engine::Transform* container);
    // Hides the cells for the next opening (their click handlers are the caller's to remove) and
    // empties the list.
    void Release(std::vector<Engine::Ref<personPifuView>>& cells);

    size_t SpareCount() const { return _spare.size(); }

private:
    std::vector<Engine::Ref<personPifuView>> _spare; // in the container's order
    size_t _next = 0;                                // the first spare not yet taken
    std::optional<Engine::Template> _template;       // the original, written once
};

} // namespace Game::UI::Hud
