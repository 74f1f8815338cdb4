#pragma once

#include <functional>

#include "data/config/InventoryType.h"
#include "engine/core/Vector3.h"

namespace Game::Config {

// The payload of "Event_InventoryArea": an area asks for goods of a type to be brought to a
// point; action hears whether the request was taken. Never saved.
struct Mode_InventoryArea {
    InventoryType type = InventoryType::None;
    Engine::Vector3 target;
    std::function<void(bool)> action;
};

} // namespace Game::Config
