#pragma once

#include "characters/vip/VipState.h"
#include "engine/core/Vector3.h"

namespace Game::Level::Vip {

// The VIP on its way (home, to its room, out). While served and between the right area doors it
// drops a coin every VIPDropvelocity seconds (the drop and the wait alternate tick by tick). It
// arrives within 0.05 of its end point, or after standing still for 1 s within 1 of it. During
// the newbie guide the camera follows it and goes back to the player 0.5 s after the walk.
class VipWalkState : public VipState {
public:
    static constexpr float ArrivalDistance = 0.05f;
    static constexpr float StuckDistance = 1.0f;
    static constexpr float StuckSeconds = 1.0f;
    static constexpr float CameraBackSeconds = 0.5f;

    explicit VipWalkState(Engine::Vector3 endPosition) : _endPosition(endPosition) {}

    void Initialize() override;
    void Dispose() override;
    virtual void OnReachDistance() = 0;
    void OnTick();

    Engine::Vector3 EndPosition() const { return _endPosition; }

protected:
    Engine::Vector3 _endPosition;

private:
    void DropCoin();
    bool Arrived(const VipUnitView& figure);
    void GiveCameraBack() const;

    float _dropTimer = 0.0f;
    bool _isDrop = false;
    float _lastX = 0.0f;
    float _lastZ = 0.0f;
    float _stillTime = 0.0f;
    bool _listening = false;
};

} // namespace Game::Level::Vip
