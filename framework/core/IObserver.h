#pragma once

namespace Core {

class IObservable;

// Something that shows or watches a model and redraws when it changes.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnObjectChanged(IObservable& observable) = 0;
    // The observable is being destroyed while this observer is still registered: forget it.
    virtual void OnObservableDestroyed(IObservable& observable) {}
};

} // namespace Core
