#pragma once

#include "data/config/EntityType.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "places/common/EntityHudView.h"

namespace Game::Level {

// The scene component at the root of every place and worker view: its kind and number
// (both set in the scene, both part of its entity id). The world HUD reference lives here,
// so the registry reaches a place's sign through any kind of view; scene files set it on
// the views that have a HUD (EntityWithHudView and below).
class EntityView : public Engine::MonoBehaviour {
public:
    ::Game::Config::EntityType Type = ::Game::Config::EntityType::None;
    int Number = 0;
    Engine::Ref<EntityHudView> HudView;
};

} // namespace Game::Level
