#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Level {
class AreaView;
class BarView;
class BonfireView;
class HorseParkView;
class CanteenView;
class ElevatorView;
class ParkingView;
class CleanerView;
class WaiterView;
class RoomView;
class VipView;
} // namespace Game::Level

namespace Game::Level::Entity {

// On the hotel scene's level object: the place views below it, collected when it wakes from
// the active objects in hierarchy order. The elevator, venues, waiter, cleaners and VIP views
// join these lists as those places are built.
class EntityModuleView : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<AreaView>> AreaViews;
    std::vector<Engine::Ref<RoomView>> RoomViews;
    std::vector<Engine::Ref<ParkingView>> ParkingViews;
    std::vector<Engine::Ref<ElevatorView>> ElevatorViews;
    std::vector<Engine::Ref<CleanerView>> CleanerViews;
    std::vector<Engine::Ref<WaiterView>> WaiterViews;
    std::vector<Engine::Ref<BarView>> BarViews;
    std::vector<Engine::Ref<VipView>> VipViews;
    std::vector<Engine::Ref<HorseParkView>> HorseParkViews;
    std::vector<Engine::Ref<BonfireView>> BonfireViews;
    std::vector<Engine::Ref<CanteenView>> CanteenViews;

    void Awake() override;
    static void Register();
};

} // namespace Game::Level::Entity
