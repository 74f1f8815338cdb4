/*
 * Declares the cash state for a pack on its way to a collector. The public fields hold default
 * heights, distances, angles and times that can be changed on the instance. Initialize and Dispose
 * override the CashState hooks, while the sequence handle, the rotation and the flags are private
 * and keep their values between calls.
 */
#pragma once

#include "characters/cash/CashState.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"

namespace Game::Level {

// A collected pack: tossed up, a short hang, then straight into the player (or the pet).
class CashFlyToPlayerState : public CashState {
public:
    float minTossHeight = 1.0f;
    float maxTossHeight = 3.5f;
    float minTossDistance = 1.0f;
    float maxTossDistance = 1.5f;
    float minRotationAngle = 0.0f;
    float maxRotationAngle = 360.0f;
    float tossDuration = 0.5f;
    float recycleDuration = 0.2f;
    float rotationDuration = 0.05f;
    float hangTime = 0.1f;
    bool IsPet = false;
    float timeElapsed = 0.2f;

    void Initialize() override;
    void Dispose() override;

private:
    void TossCoin();
    void FlyToCollector();
    void OnArrived();
    void OnTick();
    void ListenToTicks(bool listen);
    Engine::Vector3 CollectorPosition() const;

    Engine::SequenceHandle _sequence;
    Engine::Vector3 _rotation;
    float effectTimer = 0.0f;
    bool iscashtweening = false;
    bool _listening = false;
};

} // namespace Game::Level
