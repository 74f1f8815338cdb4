#pragma once

#include "engine/core/Registration.h"

namespace Events {

// What an owner exposes of one of its listener lists: subscribers may add and remove
// callbacks but never raise the list. Holds a reference; valid while the owner lives.
//
//     timer.TICK() += {this, &Room::OnTick};
template <class Listener> class ListenerEvent {
public:
    using Callback = typename Listener::Callback;

    explicit ListenerEvent(Listener& listener) : _listener(&listener) {}

    void Add(const Callback& callback) const { _listener->Add(callback); }
    void Remove(const Callback& callback) const { _listener->Remove(callback); }
    bool Contains(const Callback& callback) const { return _listener->Contains(callback); }
    int Count() const { return _listener->Count(); }
    // Adds the callback until the registration ends (the owner of the list must outlive it).
    [[nodiscard]] Engine::Registration Listen(const Callback& callback) const {
        Add(callback);
        return Engine::Registration([list = *this, callback] { list.Remove(callback); });
    }

    const ListenerEvent& operator+=(const Callback& callback) const {
        Add(callback);
        return *this;
    }
    const ListenerEvent& operator-=(const Callback& callback) const {
        Remove(callback);
        return *this;
    }

private:
    Listener* _listener;
};

} // namespace Events
