#pragma once

#include "places/horse/HorseMewsState.h"

namespace Game::Config {
class GameConfig;
}

namespace Game::Level::Horse::HorseMewsStates {

// Base of a bought stall's states: the stall shown without its sign, the ridden saddle hidden,
// the stall's horse standing with its walking agent off.
class HorseMewsUpdateState : public HorseMewsState {
public:
    void Initialize() override;
    void Dispose() override {}
    Injection::InjectFieldList InjectFields() const override;

protected:
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level::Horse::HorseMewsStates
