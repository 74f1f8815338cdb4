#pragma once

#include "engine/core/Vector3.h"

namespace Game::Config {

// A request to fly reward icons to the top bar, sent with "Event_OpenCashTwen".
struct CashTwenMode {
    int type = 0;                  // the AwardType of the icons
    Engine::Vector3 startPosition; // the world point they start from
    int progressDelta = 0;         // how many icons (the flight shows at most five)
    bool isUpdate = false;
};

} // namespace Game::Config
