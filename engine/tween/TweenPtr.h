#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPool.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace Engine {

// An owner of a pooled tween: the manager's lists, a sequence's children, and a caller keeping
// a tween alive across a call that may run callbacks. The count lives in the tween and is not
// atomic (tweens belong to the main thread); the last owner gone destroys the tween.
template <class T = Tween> class TweenPtr {
public:
    TweenPtr() = default;
    TweenPtr(std::nullptr_t) {}
    // Adopts a tween made by a TweenPool (or shares one already owned).
    explicit TweenPtr(T* tween) : tween_(tween) { Retain(); }
    TweenPtr(const TweenPtr& other) : tween_(other.tween_) { Retain(); }
    TweenPtr(TweenPtr&& other) noexcept : tween_(std::exchange(other.tween_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*>
    TweenPtr(TweenPtr<U> other) : tween_(other.release()) {}
    ~TweenPtr() { Drop(); }

    TweenPtr& operator=(TweenPtr other) noexcept {
        std::swap(tween_, other.tween_);
        return *this;
    }

    T* get() const { return tween_; }
    T* operator->() const { return tween_; }
    T& operator*() const { return *tween_; }
    explicit operator bool() const { return tween_ != nullptr; }
    void reset() { TweenPtr().swap(*this); }
    void swap(TweenPtr& other) noexcept { std::swap(tween_, other.tween_); }
    // Gives up ownership without dropping the count (the caller takes it over).
    T* release() { return std::exchange(tween_, nullptr); }

private:
    void Retain() {
        if (tween_) ++static_cast<Tween*>(tween_)->owners_;
    }
    void Drop() {
        if (tween_ && --static_cast<Tween*>(tween_)->owners_ == 0) TweenPool::Delete(tween_);
    }

    T* tween_ = nullptr;
};

} // namespace Engine
