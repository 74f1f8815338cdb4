#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Level {

// The dish display over a canteen table. Its marker's position is where the player is
// matched to the table; the canteen code adds the dish objects and texts.
class RepastView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> Marker;
};

} // namespace Game::Level
