#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// The pad a place makes on one of its scene's pad objects: at the object, of the object's kind,
// with the given reach (and whatever else that kind of pad takes). None without the object.
template <class TPad = ItemController, class... Extra>
std::unique_ptr<TPad> MakePad(ItemView* view, float radius, Extra&&... extra) {
    if (view == nullptr) return nullptr;
    return std::make_unique<TPad>(Engine::Ref<Engine::Transform>(&view->transform()), radius, view->Type(),
                                  std::forward<Extra>(extra)...);
}

} // namespace Game::Level
