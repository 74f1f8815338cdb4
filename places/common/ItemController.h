#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemModel.h"
#include "places/common/ItemType.h"

namespace Game::Level {

class InventoryController;

// An interaction pad of a place: a position with a reach, a kind, an area number, an
// observable progress and the callbacks the place's current state subscribes to. It holds no
// rules: the place's states register it with the game manager while it offers something to
// do, and the player's and staff's states do the work and raise the callbacks. The place
// controller owns its pads for the level's life; the registry only refers to them.
//
// Each callback is multicast: handlers are added and removed one by one, a raise with none
// does nothing, and a raise calls exactly the handlers present when it started (one may
// remove itself or another meanwhile).
class ItemController : public Engine::Object {
public:
    using Callback = Engine::Event<ItemController*>;

    ItemController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type);

    // Raised while the player stands on a pay pad (every fifth frame).
    Callback PLAYER_ON_ITEM;
    // Raised when the work on the pad is done.
    Callback ITEM_FINISHED;
    // Raised when a guest leaves a toilet cabin.
    Callback UNIT_LEFT_TOILET_CABINE;
    // Raised when a dish is put on a canteen table, with the delivered good.
    Engine::Event<ItemController*, InventoryController*> UNIT_REPAST_TYPE;
    // Raised when a guest takes a saddle from the horse park's saddle pad.
    Callback USE_HORSE_SADDLE;
    // Raised when a guest takes wood from the bonfire's wood pad.
    Callback USE_BONFIRE_WOOD;

    Engine::Ref<Engine::Transform> Transform() const { return _transform; }
    float Radius() const { return _radius; }
    ItemType Type() const { return _type; }
    ItemModel& Model() const { return *_model; }
    // Moves the pad (a room's bed pad follows the room's cleaning point).
    void Updatetransform(Engine::Ref<Engine::Transform> transform) { _transform = transform; }

    virtual void FireItemFinished();
    virtual void FirePlayerOnItem();
    void FireUnitLeftToiletCabine();
    void FireRepastType(InventoryController* good);
    void FireUseHorseSaddle();
    void FireUseBonfireWood();

    // Number of the hotel area the pad belongs to; 0 unless a kind of pad sets it.
    int Area = 0;
    // Set when the player starts cleaning this pad; the room's used state reads and clears it.
    bool IsPlayerClean = false;
    // Set by the goods logistics before FireItemFinished: the player (not a carrier) delivered.
    bool IsPlayerDelivered = false;

protected:
    // Kinds of pad bind their view to the pad's progress at construction; the view is never
    // rebound.
    template <class View> void BindView(const Engine::Ref<View>& view) {
        if (view) view->SetModel(_model.get());
    }

private:
    std::unique_ptr<ItemModel> _model;
    Engine::Ref<Engine::Transform> _transform;
    float _radius;
    ItemType _type;
};

} // namespace Game::Level
