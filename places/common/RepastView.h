#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Level {

// The dish display over a canteen table: a display for each dish and one for both, with
// their count texts. Its marker's position is where the player is matched to the table.
class RepastView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> Holder;
    Engine::Ref<Engine::GameObject> Marker;
    Engine::Ref<Engine::GameObject> Canteen1;
    Engine::Ref<Engine::Text> Canteen1Text;
    Engine::Ref<Engine::GameObject> Canteen2;
    Engine::Ref<Engine::Text> Canteen2Text;
    Engine::Ref<Engine::GameObject> Merged;
    Engine::Ref<Engine::Text> MergedCanteen1Text;
    Engine::Ref<Engine::Text> MergedCanteen2Text;
};

} // namespace Game::Level
