#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemModel.h"
#include "places/common/ItemType.h"

namespace Game::Level {

// An interaction pad of a place: a position with a reach, a kind, an area number and an
// observable progress. It holds no rules: the place's states register it with the game
// manager while it offers something to do. This is the base the pad code extends with
// its callbacks and its kinds; the game manager reads only what is declared here.
class ItemController : public Engine::Object {
public:
    ItemController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type);

    Engine::Ref<Engine::Transform> Transform() const { return _transform; }
    float Radius() const { return _radius; }
    ItemType Type() const { return _type; }
    ItemModel& Model() const { return *_model; }
    // Moves the pad (a room's bed pad follows the room's cleaning point).
    void Updatetransform(Engine::Ref<Engine::Transform> transform) { _transform = transform; }

    // Number of the hotel area the pad belongs to; 0 unless a kind of pad sets it.
    int Area = 0;
    // Set when the player starts cleaning this pad.
    bool IsPlayerClean = false;

private:
    std::unique_ptr<ItemModel> _model;
    Engine::Ref<Engine::Transform> _transform;
    float _radius;
    ItemType _type;
};

} // namespace Game::Level
