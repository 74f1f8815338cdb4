#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "services/hud/ComAwardItemView.h"

namespace Game::UI::Hud {

// The copies of a window's hidden award item. Building an item tree is most of what opening a
// window of many rewards costs, so copies outlive the opening that made them: closing hides them
// and the next opening fills them again, building only the items it has more than any opening
// before. Copies keep their place among the container's children, so rewards show in order.
class AwardItemPool {
public:
    // A hidden copy of `original` under `container`: a spare one, else a new one.
    Engine::Ref<ComAwardItemView> Take(const ComAwardItemView& original, Engine::Transform* container);
    // Hides the copies (their appearance stopped) for the next opening and empties the list.
    void Release(std::vector<Engine::Ref<ComAwardItemView>>& items);

    size_t SpareCount() const { return _spare.size(); }

private:
    std::vector<Engine::Ref<ComAwardItemView>> _spare; // in the container's order
    std::optional<Engine::Template> _template;         // the original, written once
};

} // namespace Game::UI::Hud
