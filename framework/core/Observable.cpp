/*
 * Keeps observers as raw pointers in a vector, with _count holding the number of live ones.
 * Removal and re-registration blank a slot instead of erasing it, so indexes stay valid while
 * SetChanged walks the list; the outermost SetChanged then erases the blanks.
 */
#include "framework/core/Observable.h"

#include <algorithm>
#include <utility>

namespace Core {

Observable::~Observable() {
    // Emptied before the callbacks run, so an observer that calls RemoveObserver from its callback
    // finds nothing to remove.
    const std::vector<IObserver*> remaining = std::exchange(_observers, {});
    _count = 0;
    for (IObserver* observer : remaining) {
        if (observer) observer->OnObservableDestroyed(*this);
    }
}

void Observable::SetChanged() {
    IsChanged = true;
    if (_count == 0) return;
    const std::size_t n = _observers.size();
    ++_depth;
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{_depth};
    // The bound n leaves out observers appended during the walk; the current size is checked too
    // because Clear may shrink the vector.
    for (std::size_t i = 0; i < std::min(n, _observers.size()); ++i) {
        if (IObserver* observer = _observers[i]) observer->OnObjectChanged(*this);
    }
    // A notification nested in an observer leaves compaction to the outermost one.
    if (_depth == 1 && static_cast<std::size_t>(_count) != _observers.size()) {
        std::erase(_observers, nullptr);
    }
}

void Observable::AddObserver(IObserver& observer) {
    const auto found = std::find(_observers.begin(), _observers.end(), &observer);
    if (found != _observers.end()) {
        // The only live observer is already last in order, so its slot can stay.
        if (_count == 1) return;
        *found = nullptr;
        _observers.push_back(&observer);
        return;
    }
    _observers.push_back(&observer);
    ++_count;
    OnObserversChanged(_count);
}

void Observable::RemoveObserver(IObserver& observer) {
    const auto found = std::find(_observers.begin(), _observers.end(), &observer);
    if (found == _observers.end()) return;
    *found = nullptr;
    --_count;
    OnObserversChanged(_count);
}

void Observable::SetChangedAndCommit() {
    SetChanged();
    Commit();
}

void Observable::Clear() {
    _observers.clear();
    _count = 0;
    OnObserversChanged(0);
}

bool Observable::HasObserver(const IObserver& observer) const {
    return std::find(_observers.begin(), _observers.end(), &observer) != _observers.end();
}

} // namespace Core
