#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Level::Interface {

// Names the reward kind a flying sprite stands for (its AwardType as a number: Cash 1,
// Pearl 2, FamePlate 3; stars and pass tokens 0). The landing sprite tells the top bar
// which icon to punch. The rest of the behaviour comes with the scene behaviours.
class EnableRefMesh : public Engine::MonoBehaviour {
public:
    int type = 0;
};

} // namespace Game::Level::Interface
