#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/RoomView.h"

namespace Game::Level {

// A guest room.
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class RoomController : public EntityController {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<RoomView> View;
    // Free to be reserved for a guest.
    bool IsAvailable = false;
    // Set while the room is clean, cleared while it waits to be cleaned.
    bool IsNoClean = true;

    Engine::Ref<Engine::Transform> Transform() const override;
};

} // namespace Game::Level
