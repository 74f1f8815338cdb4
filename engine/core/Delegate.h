#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature> class Delegate;

// A callback that can be found again. Two delegates compare equal when they call the same
// method on the same object, the same free function, or carry the same owner key (a lambda
// bound with an explicit owner), so a subscriber removes a callback by building it again:
//
//     timer.TICK() += {this, &Room::OnTick};
//     timer.TICK() -= {this, &Room::OnTick};
//     list.Add({this, [this] { ... }});      // keyed by `this`: one such lambda per owner and list
//
// Copying a delegate is cheap; calling one never allocates. The bound object is not owned:
// whoever subscribes must unsubscribe before it dies.
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A method of an object (or of one of its bases).
    template <class T, class C>
    requires std::derived_from<T, C> Delegate(T* object, R (C::*method)(Args...)) {
        BindMethod<C>(static_cast<C*>(object), method);
    }
    template <class T, class C>
    requires std::derived_from<std::remove_const_t<T>, C> Delegate(T* object, R (C::*method)(Args...) const) {
        BindMethod<const C>(static_cast<const C*>(object), method);
    }

    // A free (or static) function.
    Delegate(R (*function)(Args...)) {
        if (!function) return;
        kind_ = Kind::Function;
        Store(function);
        stub_ = &CallFunction;
    }

    // A lambda or other callable, identified by its owner key alone.
    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(const void* owner, F&& callable) {
        if (!owner) throw std::invalid_argument("Delegate: a keyed callback needs a non-null owner key");
        using Callable = std::decay_t<F>;
        kind_ = Kind::Keyed;
        target_ = owner;
        if constexpr (FitsInline<Callable>()) {
            ::new (static_cast<void*>(storage_)) Callable(std::forward<F>(callable));
            stub_ = &CallInline<Callable>;
        } else {
            heap_ = std::make_shared<Callable>(std::forward<F>(callable));
            stub_ = &CallHeap<Callable>;
        }
    }

    explicit operator bool() const { return stub_ != nullptr; }

    // Calling an empty delegate throws std::bad_function_call (use SafeInvoke to skip it).
    R operator()(Args... args) const {
        if (!stub_) throw std::bad_function_call();
        return stub_(*this, std::forward<Args>(args)...);
    }

    // The bound object, free-function null, or the owner key.
    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.kind_ != b.kind_ || a.target_ != b.target_) return false;
        if (a.kind_ == Kind::None || a.kind_ == Kind::Keyed) return true;
        return a.stub_ == b.stub_ && std::memcmp(a.storage_, b.storage_, sizeof(storage_)) == 0;
    }

private:
    enum class Kind : unsigned char { None, Method, Function, Keyed };
    using Stub = R (*)(const Delegate&, Args...);
    // Two words hold any member-function pointer of a single-inheritance class on this ABI,
    // a function pointer, or a small capture (such as `this`).
    static constexpr std::size_t kStorage = 2 * sizeof(void*);

    template <class Callable> static constexpr bool FitsInline() {
        return sizeof(Callable) <= kStorage && alignof(Callable) <= alignof(void*) &&
               std::is_trivially_copyable_v<Callable> && std::is_invocable_r_v<R, const Callable&, Args...>;
    }

    template <class Pointer> void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= kStorage, "member-function pointer too large for a Delegate");
        std::memcpy(storage_, &pointer, sizeof(Pointer));
    }

    template <class Pointer> Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, storage_, sizeof(Pointer));
        return pointer;
    }

    template <class C, class Method> void BindMethod(C* object, Method method) {
        if (!object || !method) return;
        kind_ = Kind::Method;
        target_ = object;
        Store(method);
        stub_ = &CallMethod<C, Method>;
    }

    template <class C, class Method> static R CallMethod(const Delegate& self, Args... args) {
        C* object = static_cast<C*>(const_cast<void*>(self.target_));
        const Method method = self.template Load<Method>();
        return (object->*method)(std::forward<Args>(args)...);
    }

    static R CallFunction(const Delegate& self, Args... args) {
        return self.template Load<R (*)(Args...)>()(std::forward<Args>(args)...);
    }

    template <class Callable> static R CallInline(const Delegate& self, Args... args) {
        const Callable& callable = *std::launder(reinterpret_cast<const Callable*>(self.storage_));
        return callable(std::forward<Args>(args)...);
    }

    template <class Callable> static R CallHeap(const Delegate& self, Args... args) {
        return (*static_cast<Callable*>(self.heap_.get()))(std::forward<Args>(args)...);
    }

    const void* target_ = nullptr;
    Stub stub_ = nullptr;
    alignas(void*) unsigned char storage_[kStorage] = {};
    std::shared_ptr<void> heap_; // a keyed callable too large or not trivially copyable
    Kind kind_ = Kind::None;
};

} // namespace Engine
