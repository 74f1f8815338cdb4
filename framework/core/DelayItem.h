#pragma once

#include <functional>
#include <tuple>
#include <utility>

#include "framework/core/IDelayItem.h"

namespace Game::Utilities {

// A delayed callback with its arguments (none, one or two in the game).
template <class... Args> class DelayItem : public IDelayItem {
public:
    DelayItem(float actionTime, std::function<void(Args...)> action, Args... arguments)
        : _actionTime(actionTime), _action(std::move(action)), _arguments(std::move(arguments)...) {}

    float ActionTime() const override { return _actionTime; }

    // Calls the callback with its arguments when it is not empty.
    void SafeInvoke() override {
        if (_action) std::apply(_action, _arguments);
    }

private:
    float _actionTime;
    std::function<void(Args...)> _action;
    std::tuple<Args...> _arguments;
};

} // namespace Game::Utilities
