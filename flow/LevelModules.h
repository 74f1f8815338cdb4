#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/Injector.h"
#include "flow/BaseModule.h"

namespace Game::Level {

// The modules of the level being played, owned in creation order (the play state holds one).
class LevelModules {
public:
    LevelModules() = default;
    LevelModules(const LevelModules&) = delete;
    LevelModules& operator=(const LevelModules&) = delete;
    ~LevelModules();

    // Takes the TView of the given component's object, creates the module on it, lists it,
    // injects it and initialises it, in that order; the next module is not created before
    // this one's Initialize returns.
    template <class TModule, class TView>
    TModule& AddModule(const Engine::Component& viewHolder, Injection::Injector& injector) {
        auto module = std::make_unique<TModule>(viewHolder.GetComponent<TView>());
        TModule& added = *module;
        _modules.push_back(std::move(module));
        injector.Inject(added);
        added.Initialize();
        return added;
    }

    // Disposes every module in creation order, then forgets them all. A module whose Dispose
    // throws is logged and the others are still disposed.
    void DisposeLevelModules();

    int Count() const { return static_cast<int>(_modules.size()); }
    BaseModule& At(int index) const { return *_modules.at(static_cast<size_t>(index)); }

private:
    std::vector<std::unique_ptr<BaseModule>> _modules;
};

} // namespace Game::Level
