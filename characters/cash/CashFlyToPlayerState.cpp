#include "characters/cash/CashFlyToPlayerState.h"

#include <cmath>
#include <numbers>

#include "characters/cash/CashController.h"
#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"

namespace Game::Level {

using Engine::Ease;
using Engine::Tweens;
using Engine::Vector3;

namespace {
// The pack lands in the collector's chest, not at its feet.
constexpr float kCatchHeight = 0.5f;
} // namespace

void CashFlyToPlayerState::Initialize() {
    // The pack keeps this state for all its flights: the effect of an earlier one is over.
    effectTimer = 0.0f;
    iscashtweening = false;
    TossCoin();
}

void CashFlyToPlayerState::TossCoin() {
    Engine::Transform* transform = _cash->Transform();
    if (!transform) return;
    const float h = Engine::Random::Range(minTossHeight, maxTossHeight);
    const float d = Engine::Random::Range(minTossDistance, maxTossDistance);
    const float a = Engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float b = Engine::Random::Range(0.0f, std::numbers::pi_v<float>);
    _rotation = Utilities::MathUtil::RandomRotation(minRotationAngle, maxRotationAngle);
    const Vector3 top =
        transform->position() + Vector3{std::cos(a) * d * std::sin(b), h, std::sin(a) * d * std::sin(b)};
    Engine::Transform& spin = _cash->Rotation() ? *_cash->Rotation() : *transform;
    _sequence = Tweens::NewSequence();
    _sequence.SetTarget(Tweens::TargetOf(*transform));
    _sequence.Append(Tweens::DOMove(*transform, top, tossDuration).SetEase(Ease::InOutQuad));
    _sequence.Join(Tweens::DOLocalRotate(spin, _rotation, rotationDuration).SetEase(Ease::InOutQuad));
    _sequence.AppendInterval(hangTime);
    _sequence.OnComplete([this] { FlyToCollector(); });
}

Vector3 CashFlyToPlayerState::CollectorPosition() const {
    const UnitView* collector = nullptr;
    if (IsPet && _gameManager->Pet)
        collector = _gameManager->Pet->View.Get();
    else if (_gameManager->Player)
        collector = _gameManager->Player->View.Get();
    if (collector) return collector->Position();
    Engine::Transform* transform = _cash->Transform();
    return transform ? transform->position() : Vector3::zero();
}

void CashFlyToPlayerState::FlyToCollector() {
    Engine::Transform* transform = _cash->Transform();
    if (!transform) return;
    const Vector3 target = CollectorPosition() + Vector3{0.0f, kCatchHeight, 0.0f};
    Engine::Transform& spin = _cash->Rotation() ? *_cash->Rotation() : *transform;
    _sequence = Tweens::NewSequence();
    _sequence.SetTarget(Tweens::TargetOf(*transform));
    _sequence.Append(Tweens::DOMove(*transform, target, recycleDuration).SetEase(Ease::InOutQuad));
    _sequence.Join(Tweens::DOLocalRotate(spin, _rotation, rotationDuration).SetEase(Ease::InOutQuad));
    _sequence.OnComplete([this] {
        _sequence = {};
        OnArrived();
    });
}

void CashFlyToPlayerState::OnArrived() {
    const bool effectStarts = !iscashtweening;
    if (effectStarts) {
        iscashtweening = true;
        // The player's effect plays for packs the pet collects too: the purse is the player's.
        PlayerController* player = _gameManager->Player;
        PlayerView* view = player ? player->GetPlayerView() : nullptr;
        if (view && view->ViewVfx) view->ViewVfx->Vfx_CashFly();
    }
    Engine::Ref<CashView> view = _cash->View;
    _cash->FireRemoveCash();
    // The effect's timer needs the ticks only while this flight is still the pack's state. The
    // module takes the pack back inside FireRemoveCash (it goes idle), and joining the tick list
    // just to leave it again walked that list twice for every pack collected.
    if (effectStarts && _cash->CurrentState() == this) ListenToTicks(true);
    if (CashView* alive = view.Get()) {
        alive->transform().SetPosition(Vector3::zero());
        alive->transform().SetRotation(Engine::Quaternion::identity());
    }
}

void CashFlyToPlayerState::OnTick() {
    if (!iscashtweening) return;
    effectTimer += _timer->DeltaTime();
    if (effectTimer >= timeElapsed) {
        effectTimer = 0.0f;
        iscashtweening = false;
        ListenToTicks(false);
    }
}

// Only while the collect effect's timer runs: hundreds of packs fly at once, and each one on
// the frame's tick list would make every join and leave of that list walk all of them.
void CashFlyToPlayerState::ListenToTicks(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    if (listen)
        _timer->TICK() += {this, &CashFlyToPlayerState::OnTick};
    else
        _timer->TICK() -= {this, &CashFlyToPlayerState::OnTick};
}

void CashFlyToPlayerState::Dispose() {
    ListenToTicks(false);
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = {};
}

} // namespace Game::Level
