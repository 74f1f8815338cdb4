#pragma once

#include <string>

#include "data/config/ButtonType.h"

namespace Game::Config {

// The state of one main-HUD side button, sent with "Event_BtnHudButton"; only the view of
// the button named by type applies it. Never saved.
struct HudButtonMode {
    ButtonType type = ButtonType::None;
    std::string valueType;
    bool value = false;
    bool active = false;   // the button is shown
    bool award = false;    // its reward mark is shown
    bool discount = false; // its discount mark is shown, with discountCon
    bool times = false;    // its timer is shown, with timesCon
    std::string discountCon;
    std::string timesCon;
};

} // namespace Game::Config
