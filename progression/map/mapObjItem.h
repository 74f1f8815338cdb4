#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// One hotel of the 3D world map: the object "map" + hotel number, with a box collider that takes
// taps while the hotel is unlocked, and the two looks of the hotel.
class mapObjItem : public BaseHud {
public:
    int _Hotel = 0;
    Engine::Vector3 _Vector3; // the camera rig's local position that frames this hotel
    Engine::Ref<Engine::GameObject> _unlock;
    Engine::Ref<Engine::GameObject> _lock;

    // The unlocked look takes taps; the locked look lets them through.
    void RefMapState(bool unlocked);

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
