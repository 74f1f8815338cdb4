/*
 * Shows a reward model and turns it over time. OnEnable picks the model, RandomTurn stores the
 * start, the goal and a zeroed timer, and Update blends between the two until the duration has
 * passed.
 */
#include "services/modules/EnableRefMesh.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Interface {
namespace {

constexpr int kCash = 1;

} // namespace

void EnableRefMesh::OnEnable() {
    if (type != kCash) {
        if (!_Items.empty() && _Items.front()) {
            _Items.front()->SetActive(true);
            RandomTurn(_Items.front()->transform());
        }
        return;
    }
    const int hotel = LoadResourceController::OpeningHotel;
    // Hotels count from 1, the list from 0: with three models hotel 3 shows index 2, while hotel 0
    // or 4 leaves the models as they are, with no new turn.
    if (hotel < 1 || static_cast<int>(_Items.size()) < hotel) return;
    for (int i = 0; i < static_cast<int>(_Items.size()); ++i)
        if (const auto& item = _Items[static_cast<std::size_t>(i)]) item->SetActive(i == hotel - 1);
    if (const auto& shown = _Items[static_cast<std::size_t>(hotel - 1)]) RandomTurn(shown->transform());
}

void EnableRefMesh::RandomTurn(Engine::Transform& item) {
    _turned = &item;
    _from = item.rotation();
    _to = _from * Engine::Quaternion::Euler(static_cast<float>(Engine::Random::Range(0, 360)),
                                            static_cast<float>(Engine::Random::Range(0, 360)), 0.0f);
    _timer = 0.0f;
    _turning = true;
}

void EnableRefMesh::Update() {
    if (!_turning) return;
    if (!_turned) {
        _turning = false;
        return;
    }
    _timer += Engine::Time::deltaTime;
    // After 0.25 s of a 1 s turn t is 0.25. The clamp makes a late frame end on the goal, and a
    // duration of 0 gets there in the first update without a division.
    const float t = rotationDuration > 0.0f ? std::clamp(_timer / rotationDuration, 0.0f, 1.0f) : 1.0f;
    _turned->SetRotation(Engine::Quaternion::Slerp(_from, _to, t));
    if (_timer >= rotationDuration) _turning = false;
}

} // namespace Game::Level::Interface
