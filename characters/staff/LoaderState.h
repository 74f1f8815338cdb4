#pragma once

#include "characters/staff/WorkerState.h"

namespace Game::Level {
class AreaController;
class LoaderController;
} // namespace Game::Level

namespace Game::Level::Loader::LoaderStates {

// Base of the loader states: the loader, the timer, the level's game manager and the game view
// from the loader's own context, and the area interlock that orders the hires of an area.
class LoaderState : public Staff::WorkerState {
public:
    Injection::InjectFieldList InjectFields() const override;

    // Ordinary loaders count from 1, canteen waiters from 4.
    static constexpr int LoaderBase = 1;
    static constexpr int CanteenWaiterBase = 4;

    // The area interlock: with no loader of the area hired, the one numbered base; else the one
    // numbered base + the level of the area's first hired loader. A canteen waiter also needs the
    // canteen bought.
    bool IsReady() const;
    int Base() const;

protected:
    // The hire rule for a build-star count: ready, area bought, the stars (with the hotel-1 guide
    // gate) and the loader's prerequisites.
    bool IsPurchasable(const AreaController* area, int stars) const;

    LoaderController* _loader = nullptr;
};

} // namespace Game::Level::Loader::LoaderStates
