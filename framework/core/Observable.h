#pragma once

#include <vector>

#include "framework/core/IObservable.h"
#include "framework/core/IObserver.h"

namespace Core {

// Base of every model. Whoever changes a model calls SetChanged; each registered observer's
// OnObjectChanged then runs with the model, in registration order. Observers are not owned:
// an observer removes itself before it dies (the view bases do so when destroyed).
//
// The list tolerates observers leaving during a notification: a removed observer's slot is
// emptied and the list compacted after the notification; one added during it is first
// notified at the next SetChanged. Registering an observer again moves it to the end.
//
// Copying a model copies its data, not its observers: the copy starts unobserved.
class Observable : public IObservable {
public:
    Observable() = default;
    Observable(const Observable& other) : IsChanged(other.IsChanged) {}
    Observable& operator=(const Observable& other) {
        IsChanged = other.IsChanged;
        return *this;
    }
    // Tells observers still registered that the model is gone, so none keeps a dangling pointer.
    ~Observable() override;

    void SetChanged() override;
    void AddObserver(IObserver& observer) override;
    void RemoveObserver(IObserver& observer) override;

    void Commit() { IsChanged = false; }
    void SetChangedAndCommit();
    void Clear();

    int ObserverCount() const { return _count; }
    bool HasObserver(const IObserver& observer) const;

    bool IsChanged = false;

protected:
    // Called with the live count whenever an observer joins or leaves.
    virtual void OnObserversChanged(int count) {}

private:
    std::vector<IObserver*> _observers;
    int _count = 0;
    int _depth = 0;
};

} // namespace Core
