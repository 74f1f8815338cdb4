#pragma once

#include <string>
#include <vector>

#include "places/common/ConstructionItemView.h"

namespace Game::Level {

// A room's interior: its decoration variants, each with the icon the room-upgrade window
// shows as its slot (icon i belongs to variant i).
class ConstructionInsideView : public ConstructionItemView {
public:
    std::vector<std::string> Icons;
};

} // namespace Game::Level
