#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "places/common/ItemView.h"
#include "places/common/RepastView.h"

namespace Game::Level {

// A canteen table's dish pad: the dish display, where dishes land and the dishes on the
// table. Its progress draws nothing: the display follows the dish counts.
class ItemCanteenRepastView : public ItemView {
public:
    Engine::Ref<RepastView> _canteenRepast;
    Engine::Ref<Engine::Transform> _aimTransform;
    Engine::Ref<Engine::GameObject> _canteen1Obj;
    Engine::Ref<Engine::GameObject> _canteen2Obj;

    // Shows the dishes still wanted: each on its own display, both on the merged one.
    void SetVisual(int meatCount, int riceCount);
    Engine::Ref<RepastView> CanteenRepast() const { return _canteenRepast; }
    Engine::Vector3 AimPosition() const { return _aimTransform ? _aimTransform->position() : Position(); }
    Engine::Ref<Engine::GameObject> Canteen1Obj() const { return _canteen1Obj; }
    Engine::Ref<Engine::GameObject> Canteen2Obj() const { return _canteen2Obj; }
};

} // namespace Game::Level
