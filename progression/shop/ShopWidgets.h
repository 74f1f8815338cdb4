#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Sprite.h"

// Small null-safe setters the shop's views share: a layout may lack any widget, a saved
// counter array may be shorter than the table.
namespace Game::UI::Hud {

inline void SetText(const Engine::Ref<Engine::Text>& label, const std::string& value) {
    if (label) label->text = value;
}

inline void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetSprite(const Engine::Ref<Engine::Image>& picture, const std::optional<Sprite>& sprite) {
    if (picture) picture->sprite = sprite ? sprite->path : std::string();
}

// The label of child `i` of `parent` (on the child itself or below it); null when there is none.
inline Engine::Ref<Engine::Text> ChildText(const Engine::GameObject& parent, int i) {
    Engine::Transform& transform = parent.transform();
    if (i >= transform.childCount()) return nullptr;
    return transform.GetChild(i).gameObject().GetComponentInChildren<Engine::Text>(true);
}

// Entry `i` of a saved counter array; 0 past its end (an array not yet fitted to the table).
inline int CountAt(const std::vector<int>& counts, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < counts.size() ? counts[static_cast<std::size_t>(i)] : 0;
}

} // namespace Game::UI::Hud
