#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Level {

// A level-dependent building piece: one mesh variant per hotel level. The area code adds
// the visibility rules; the game manager reads the meshes to show or hide a room's roof.
class ConstructionItemView : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> Meshes;
};

} // namespace Game::Level
