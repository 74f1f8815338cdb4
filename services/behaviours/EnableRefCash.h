#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// A picture that is the opening hotel's: its image shows the built-in sprite at `path` with
// "{0}" standing for the hotel number (the cash of each hotel looks different).
class EnableRefCash : public Engine::MonoBehaviour {
public:
    std::string path; // e.g. "UITexture/Money/Cash{0}"

    // `path` for a hotel.
    static std::string PathFor(const std::string& path, int hotel);

    void OnEnable() override;
};

} // namespace Game::Behaviours
