#pragma once

#include "places/horse/HorseMewsUpdateState.h"

namespace Game::Level::Horse::HorseMewsStates {

// The stall is free: its horse idles and the park sends its next waiting guest.
class HorseMewsAvailableState final : public HorseMewsUpdateState {
public:
    void Initialize() override;
};

} // namespace Game::Level::Horse::HorseMewsStates
