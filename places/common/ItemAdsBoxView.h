#pragma once

#include <vector>

#include "data/config/AdsType.h"
#include "data/config/RideType.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A rewarded-advert prize box standing in a bought area: it shows the prize of its kind (the
// hotel's money box, a random ride, the pet, the cleaner booster, the courier) turning on its
// stand, with the kind's effect. The services hub decides when boxes show; a box starts hidden.
class ItemAdsBoxView : public ItemView {
public:
    // Degrees per second the prize stand turns.
    static constexpr float TurnSpeed = 10.0f;

    ::Game::Config::AdsType adsType = ::Game::Config::AdsType::Money;
    Engine::Ref<Engine::GameObject> _adsParent;
    std::vector<Engine::Ref<Engine::ParticleSystem>> rideVfx;

    // Activates the box, builds its prize and plays the kind's effect (stopping the others).
    void Show();
    void Hide();
    void HideRef();
    // Builds the prize of the box's kind (a ride anew every time, the others once).
    void RefRide();
    void SetArea(int area) { _area = area; }
    int Area() const { return _area; }
    ::Game::Config::AdsType GetAdsType() const { return adsType; }
    ::Game::Config::RideType GetRideType() const { return _ridetype; }
    Engine::Ref<Engine::GameObject> Prize() const { return _adsBoxObj; }
    // The effect of a kind: Ride 1, Pet 2, the booster and the courier 3, any other 0.
    static int EffectIndex(::Game::Config::AdsType type);

    void Update() override;

private:
    void PlayEffect();
    void PlacePrize();

    Engine::Ref<Engine::GameObject> _adsBoxObj;
    ::Game::Config::RideType _ridetype = ::Game::Config::RideType::None;
    int _area = 0;
};

} // namespace Game::Level
