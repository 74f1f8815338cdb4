#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Something handed to a longer-lived registry (a status field, an event handler, a hook) that
// must leave it when its owner ends: the registration undoes itself when it is destroyed or
// reset, once. Move-only; a moved-from or default registration undoes nothing.
class Registration {
public:
    Registration() = default;
    explicit Registration(std::function<void()> undo) : undo_(std::move(undo)) {}
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    Registration(Registration&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            Reset();
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    ~Registration() { Reset(); }

    void Reset() {
        if (auto undo = std::exchange(undo_, nullptr)) undo();
    }
    bool Active() const { return static_cast<bool>(undo_); }

private:
    std::function<void()> undo_;
};

// Registrations undone together, the last one made first.
class Registrations {
public:
    Registrations() = default;
    Registrations(const Registrations&) = delete;
    Registrations& operator=(const Registrations&) = delete;
    ~Registrations() { Clear(); }

    void Add(Registration registration) { list_.push_back(std::move(registration)); }
    Registrations& operator+=(Registration registration) {
        Add(std::move(registration));
        return *this;
    }
    void Clear() {
        while (!list_.empty()) {
            Registration last = std::move(list_.back());
            list_.pop_back();
        }
    }
    std::size_t Count() const { return list_.size(); }

private:
    std::vector<Registration> list_;
};

} // namespace Engine
