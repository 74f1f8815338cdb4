#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/DelayItem.h"
#include "framework/core/IDelayItem.h"

namespace Game::Utilities {

// A list of actions to run after a delay, polled by its owner with Tick. Due times are in the
// engine's scaled game time (Engine::Time::time unless another source is given).
class TimerDelayer {
public:
    using GameTime = std::function<float()>;

    TimerDelayer();
    explicit TimerDelayer(GameTime gameTime);

    void DelayAction(float delay, std::function<void()> action);
    template <class F, class... A>
    requires(sizeof...(A) > 0) void DelayAction(float delay, F action, A... arguments) {
        using Item = DelayItem<std::decay_t<A>...>;
        _items.push_back(std::make_unique<Item>(_gameTime() + delay,
                                                std::function<void(std::decay_t<A>...)>(std::move(action)),
                                                std::move(arguments)...));
    }

    // Runs every item whose due time has passed (strictly), in order; returns whether items remain.
    bool Tick();
    void Reset();
    void Dispose();

    std::size_t Count() const { return _items.size(); }

private:
    GameTime _gameTime;
    std::vector<std::unique_ptr<IDelayItem>> _items;
};

} // namespace Game::Utilities
