/*
 * Lets observers register with a model by reference and lets it be marked changed.
 */
#pragma once

namespace Core {

class IObserver;

class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void SetChanged() = 0;
    virtual void AddObserver(IObserver& observer) = 0;
    virtual void RemoveObserver(IObserver& observer) = 0;
};

} // namespace Core
