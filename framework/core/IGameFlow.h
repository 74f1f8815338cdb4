#pragma once

namespace Game::States {

// What the game's windows and the launch ask of the run's state machine, which lives in the
// game's flow above them: the machine implements this and is found under it in the root context
// (a field `IGameFlow*` is injected as any other).
class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    // The level-loading state the machine keeps between uses: the current hotel again.
    virtual void SwitchToLevelLoading() = 0;
    // A fresh level-loading state: a hotel switch starts from nothing the last load kept.
    virtual void SwitchToNewLevelLoading() = 0;
    // The first state again (tables, saved model, then the level): after a login.
    virtual void SwitchToInitialize() = 0;
};

} // namespace Game::States
