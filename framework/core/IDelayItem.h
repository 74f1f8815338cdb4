#pragma once

namespace Game::Utilities {

// One action of a TimerDelayer, due at a scaled game time.
class IDelayItem {
public:
    virtual ~IDelayItem() = default;
    virtual float ActionTime() const = 0;
    virtual void SafeInvoke() = 0;
};

} // namespace Game::Utilities
