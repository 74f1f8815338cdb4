/*
 * Keeps delayed actions with their absolute due times and runs those that have passed when the
 * owner polls.
 */
#include "framework/core/TimerDelayer.h"

#include <utility>

#include "engine/core/Time.h"

namespace Game::Utilities {
namespace {

float EngineGameTime() {
    return Engine::Time::time;
}

} // namespace

TimerDelayer::TimerDelayer() : TimerDelayer(&EngineGameTime) {}

TimerDelayer::TimerDelayer(GameTime gameTime)
    : _gameTime(gameTime ? std::move(gameTime) : GameTime(&EngineGameTime)) {}

void TimerDelayer::DelayAction(float delay, std::function<void()> action) {
    _items.push_back(std::make_unique<DelayItem<>>(_gameTime() + delay, std::move(action)));
}

bool TimerDelayer::Tick() {
    std::size_t i = 0;
    while (i < _items.size()) {
        // The list is scanned in insertion order, not by due time. After an erase the next item
        // has moved into position i, so i advances only past items that stay. An item added by an
        // action is reached in the same scan.
        if (_gameTime() > _items[i]->ActionTime()) {
            // Taken out first: the action may add items or reset the list.
            std::unique_ptr<IDelayItem> item = std::move(_items[i]);
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
            item->SafeInvoke();
        } else {
            ++i;
        }
    }
    return !_items.empty();
}

void TimerDelayer::Reset() {
    _items.clear();
}

void TimerDelayer::Dispose() {
    Reset();
}

} // namespace Game::Utilities
