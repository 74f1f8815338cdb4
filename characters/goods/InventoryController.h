#pragma once

#include "characters/goods/InventoryView.h"
#include "data/config/InventoryType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Game::Level {

// A carried good: its kind and its scene object. What the stack layout of the carriers reads;
// the flights and the goods' states come with the goods logistics.
class InventoryController : public Engine::Object {
public:
    InventoryController() = default;
    InventoryController(Config::InventoryType type, Engine::Ref<InventoryView> view)
        : Type(type), View(view) {}

    Config::InventoryType Type = Config::InventoryType::None;
    Engine::Ref<InventoryView> View;

    // The good's height on a stack (0 without a view).
    float InventoryHeight() const { return View ? View->InventoryHeight : 0.0f; }
};

} // namespace Game::Level
