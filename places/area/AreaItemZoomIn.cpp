/*
 * Raises the camera event for an area, either directly or at the end of a tweened rise of its
 * parts.
 */
#include "places/area/AreaItemZoomIn.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"

namespace Game::Level {

using Game::Config::ConstConfig;

void AreaItemZoomIn::ZoomIn() {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_AllCameraZoomIn, _plot);
}

void AreaItemZoomIn::ZoomIng() {
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    for (std::size_t group = 0; group < _area.size(); ++group) {
        for (const auto& part : _area[group].Area) {
            if (!part) continue;
            const Engine::Vector3 place = part->position();
            // The part is dropped by moveval first, and the tween then brings it back to the place
            // read above.
            part->SetPosition(place - Engine::Vector3{0.0f, moveval, 0.0f});
            _sequence.Insert(static_cast<float>(group) * difval,
                             Engine::Tweens::DOMove(*part, place, moveval).SetEase(Engine::Ease::OutExpo));
        }
    }
    // Gives 0 with no groups and 3 seconds with one or more: two groups give min(6, 3) = 3, while
    // the second group rises from 0.5 to 3.5.
    const float callAt = std::min(static_cast<float>(_area.size()) * moveval, moveval);
    Engine::Transform& self = transform();
    const Engine::Vector3 position = self.position();
    // A move of no length, used for its completion callback; it also sets this object's z to 0.
    _sequence.Insert(
        callAt,
        Engine::Tweens::DOMove(self, {position.x, position.y, 0.0f}, 0.0f).OnComplete([this] { ZoomIn(); }));
}

} // namespace Game::Level
