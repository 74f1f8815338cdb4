#pragma once

#include <any>
#include <vector>

#include "characters/player/RideView.h"
#include "data/config/AdsType.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The offer showcase on the "3DShow" stage ("3DRideShow"): the ride on offer with its rider,
// the money of the current hotel, the pet, the fortune god, the cleaner booster and the
// courier, one group per advert kind, seen by a camera that draws into its own texture for the
// advert windows. The build shows on "Event_ShowRide3D" true; "Event_ShowRide3DId" picks the
// kind.
class Ride3DController : public BaseHud {
public:
    Engine::Ref<Engine::Animator> _roleAni; // the rider seated on the ride
    Engine::Ref<Engine::GameObject> _build;
    Engine::Ref<Engine::GameObject> _ride;
    std::vector<Engine::Ref<Level::RideView>> _showRideArray;
    Engine::Ref<Engine::GameObject> _money;
    std::vector<Engine::Ref<Engine::GameObject>> _showMoneyArray; // entry h - 1: hotel h
    Engine::Ref<Engine::GameObject> _pet;
    std::vector<Engine::Ref<Engine::GameObject>> _showPetArray;
    Engine::Ref<Engine::GameObject> _rich;
    Engine::Ref<Engine::GameObject> _richobj;
    Engine::Ref<Engine::GameObject> _chicken;
    Engine::Ref<Engine::GameObject> _runBrother;
    Engine::Ref<Engine::GameObject> _runobj;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnShow(const std::any& payload);
    // Shows the group of the kind and its model; a kind outside 1..6 hides every group.
    void OnShowClick(Config::AdsType kind);

    // The rider's animator layer for a ride type: 7 for the wolf, the ox and the gazelle, else
    // 2 x type + 1.
    static int RiderLayer(int rideType);

private:
    void ShowRide(int rideType);
    void ShowMoney(int hotel);
};

} // namespace Game::UI::Hud
