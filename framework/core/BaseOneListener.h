#pragma once

#include <algorithm>
#include <vector>

namespace Events {

// A list of subscribers that tolerates subscribers leaving during a call.
// Removing a callback empties its slot; the list is compacted after a call that saw
// empty slots. Adding a callback that is present moves it to the end, so it is never held
// (or called) twice. Callbacks are found again by equality (Engine::Delegate).
template <class T> class BaseOneListener {
public:
    using Callback = T;

    void Add(const T& callback) {
        const auto found = Find(callback);
        if (found != _list.end()) {
            if (_count == 1) return; // the only live callback stays where it is
            *found = T{};
            _list.push_back(callback);
            return;
        }
        _list.push_back(callback);
        ++_count;
    }

    void Remove(const T& callback) {
        const auto found = Find(callback);
        if (found == _list.end()) return;
        *found = T{};
        --_count;
    }

    void RemoveAll() {
        _list.clear();
        _count = 0;
    }

    bool Contains(const T& callback) const { return Find(callback) != _list.end(); }

    // Live callbacks.
    int Count() const { return _count; }

    // The raw slots, empty ones included.
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

protected:
    // Calls the callbacks present when the call starts; one removed before its turn is
    // skipped, one added during the call first runs in the next call. Allocates nothing.
    template <class... A> void InvokeAll(const A&... args) {
        if (_count == 0) return;
        const std::size_t n = _list.size();
        ++_depth;
        struct DepthGuard {
            int& depth;
            ~DepthGuard() { --depth; }
        } guard{_depth};
        for (std::size_t i = 0; i < std::min(n, _list.size()); ++i) {
            if (!_list[i]) continue;
            // A copy: the callback may add to the list and move the slots.
            const T callback = _list[i];
            callback(args...);
        }
        // A call nested in a callback of this list leaves compaction to the outermost call,
        // whose positions would otherwise shift under it.
        if (_depth == 1) Compact();
    }

private:
    auto Find(const T& callback) {
        if (!callback) return _list.end();
        return std::find(_list.begin(), _list.end(), callback);
    }
    auto Find(const T& callback) const {
        if (!callback) return _list.end();
        return std::find(_list.begin(), _list.end(), callback);
    }

    void Compact() {
        if (static_cast<std::size_t>(_count) == _list.size()) return;
        std::erase_if(_list, [](const T& slot) { return !slot; });
    }

    std::vector<T> _list;
    int _count = 0;
    int _depth = 0;
};

} // namespace Events
