/*
 * Listens only while enabled, and sets the alpha anew for each point it receives; between events
 * the material keeps its last value.
 */
#include "services/behaviours/ItemAlpha.h"

#include "data/config/ConstConfig.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/core/EventManager.h"

namespace Game::Behaviours {

using Config::ConstConfig;

void ItemAlpha::OnEnable() {
    material = GetComponent<Engine::MeshRenderer>();
    Events::EventManager::Instance().onEvent(ConstConfig::Event_ItemAlpha, this,
                                             [this](const std::any& payload) { OnPoint(payload); });
}

void ItemAlpha::OnDisable() {
    // Removes the callback, which holds this, under the same owner it was added with.
    Events::EventManager::Instance().offEvent(ConstConfig::Event_ItemAlpha, this);
}

void ItemAlpha::OnPoint(const std::any& payload) {
    const auto* point = std::any_cast<Engine::Vector3>(&payload);
    // A point at the origin counts as no point: the alpha stays as it was, and is not reset to 1.
    if (point == nullptr || point->sqrMagnitude() < 1e-10f || !material) return;
    // The distance includes height, and exactly 7 units still counts as near.
    const bool near = (transform().position() - *point).magnitude() <= builddis;
    material->material.SetFloat("_Alpha", near ? NearAlpha : 1.0f);
}

} // namespace Game::Behaviours
