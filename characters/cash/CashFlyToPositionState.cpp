/*
 * Builds a pack's flight as one tween sequence and decides what follows the landing. Initialize
 * opens the sequence, AppendFlight adds the part chosen by IsVip and IsFlyToRemove and answers the
 * landing time, and Initialize then closes it with a straight move onto EndPosition. Both flags
 * must therefore be set before Initialize runs. Completion leads to OnEnd, while Dispose kills a
 * sequence still under way.
 */
#include "characters/cash/CashFlyToPositionState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "characters/cash/CashController.h"
#include "characters/common/PlayerController.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"

namespace Game::Level {

using Engine::Ease;
using Engine::Tweens;
using Engine::Vector3;

namespace {

constexpr float kVipHopHeight = 1.2f;
constexpr float kVipHopDuration = 0.5f;
constexpr float kVipLandDuration = 0.3f;
constexpr float kPaymentStartScale = 0.01f;
constexpr float kPaymentPathDuration = 0.7f;
constexpr float kPaymentGrowScale = 1.1f;
constexpr float kPaymentGrowDuration = 0.35f;
constexpr float kPaymentTurnDuration = 0.05f;
constexpr float kPaymentLandDuration = 0.05f;
constexpr int kPaymentLongArcSegments = 25;
constexpr int kPaymentShortArcSegments = 5;
constexpr float kPaymentShortArcOffset = 0.3f;
constexpr int kPathResolution = 10;
constexpr float kPileFallDuration = 0.3f;
constexpr float kPileLandDuration = 0.1f;
constexpr float kArcHop = 1.2f; // 1.2 t (1 - t): 0.3 at the middle

} // namespace

// The hop is measured from the start's height alone, so the last point takes end.y directly. From
// (0, 1, 0) to (10, 0, 0) in 5 segments, x steps by 2 and y runs 1, 1.192, 1.288, 1.288, 1.192, 0.
std::vector<Vector3> CashFlyToPositionState::CreateParabolicPath(Vector3 start, Vector3 end, int segments) {
    std::vector<Vector3> points;
    // Zero or fewer segments would break the division below; one segment gives just the two ends.
    if (segments < 1) segments = 1;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(segments), 0.0f, 1.0f);
        const float y = i < segments ? start.y + kArcHop * t * (1.0f - t) : end.y;
        points.push_back({start.x + (end.x - start.x) * t, y, start.z + (end.z - start.z) * t});
    }
    return points;
}

void CashFlyToPositionState::Initialize() {
    Engine::Transform* transform = _cash->Transform();
    if (!transform) return;
    _sequence = Tweens::NewSequence();
    _sequence.SetTarget(Tweens::TargetOf(*transform));
    const float landDuration = AppendFlight(_sequence);
    _sequence.Append(Tweens::DOMove(*transform, EndPosition, landDuration).SetEase(Ease::Linear));
    _sequence.OnComplete([this] {
        // The handle is emptied before OnEnd, so a Dispose reached from there does not find the
        // sequence that is just completing.
        _sequence = {};
        OnEnd();
    });
}

float CashFlyToPositionState::AppendFlight(Engine::SequenceHandle& sequence) {
    Engine::Transform& transform = *_cash->Transform();
    // The angle a picks a direction around the vertical axis; b keeps sin(b) between 0 and 1, so a
    // VIP coin hops sideways by at most r.
    const float a = Engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float b = Engine::Random::Range(0.0f, std::numbers::pi_v<float>);
    if (IsVip) {
        const float r = Engine::Random::Range(1.0f, 1.5f);
        const Vector3 hop = transform.position() +
                            Vector3{std::cos(a) * std::sin(b) * r, kVipHopHeight, std::sin(a) * std::sin(b) * r};
        sequence.Append(Tweens::DOMove(transform, hop, kVipHopDuration).SetEase(Ease::Linear));
        return kVipLandDuration;
    }
    if (IsFlyToRemove) {
        transform.SetLocalScale(Vector3::one() * kPaymentStartScale);
        const Vector3 turn = Utilities::MathUtil::RandomRotation(0.0f, 360.0f);
        Vector3 start = transform.position();
        int segments = kPaymentLongArcSegments;
        const PlayerController* player = _gameManager ? _gameManager->Player : nullptr;
        // The player's distance to the end decides the arc, not the coin's. Without a player or
        // its view the long arc is used.
        const bool far = !player || !player->View ||
                         Vector3::Distance(player->View->Position(), EndPosition) > LongArcDistance;
        if (!far) {
            segments = kPaymentShortArcSegments;
            start = start + Vector3{std::cos(a) * std::sin(b) * kPaymentShortArcOffset, 0.0f, 0.0f};
        }
        Engine::Transform& spin = _cash->Rotation() ? *_cash->Rotation() : transform;
        sequence.Append(Tweens::DOPath(transform, CreateParabolicPath(start, EndPosition, segments),
                                       kPaymentPathDuration, kPathResolution)
                            .SetEase(Ease::InOutQuad));
        // Joined tweens run alongside the path, so the coin reaches full size halfway through its
        // 0.7 seconds.
        sequence.Join(Tweens::DOScale(transform, kPaymentGrowScale, kPaymentGrowDuration).SetEase(Ease::InOutQuad));
        sequence.Join(Tweens::DOLocalRotate(spin, turn, kPaymentTurnDuration).SetEase(Ease::InOutQuad));
        return kPaymentLandDuration;
    }
    sequence.Append(Tweens::DOMove(transform, EndPosition, kPileFallDuration).SetEase(Ease::Linear));
    return kPileLandDuration;
}

void CashFlyToPositionState::OnEnd() {
    // Either flag makes the landed pack ask for its removal instead of coming to rest.
    if (IsFlyToRemove || IsRemove) {
        _cash->FireRemoveCash();
        return;
    }
    _cash->Idle(); // the pack lies on its pile
}

void CashFlyToPositionState::Dispose() {
    // A pack switched away mid-flight stops where it is; its landing never runs.
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = {};
}

} // namespace Game::Level
