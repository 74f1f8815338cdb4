#pragma once

#include <exception>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

// Null-safe calls of callbacks (std::function, Engine::Delegate, Engine::Event, anything
// testable as bool; a callable that cannot be empty is simply called).
//
//     ActionExtentions::SafeInvoke(onDone, cash);             // nothing when onDone is empty
//     ActionExtentions::SafeInvoke(onDone, cash, onError);    // a thrown exception goes to onError
//
// In the second form the last argument is the error callback (taking const std::exception&);
// it is chosen when the callback cannot take every argument. The error callback itself is
// called without a test for emptiness.
struct ActionExtentions {
    template <class F, class... A> static void SafeInvoke(const F& callback, A&&... args) {
        if constexpr (std::is_invocable_v<const F&, A...>) {
            if (IsSet(callback)) callback(std::forward<A>(args)...);
        } else {
            static_assert(sizeof...(A) > 0, "SafeInvoke: callback cannot be called with these arguments");
            InvokeGuarded(callback, std::forward_as_tuple(std::forward<A>(args)...),
                          std::make_index_sequence<sizeof...(A) - 1>{});
        }
    }

private:
    // A callback that cannot be empty (an Engine::Event, a lambda) is always set.
    template <class F> static bool IsSet(const F& callback) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            return static_cast<bool>(callback);
        } else {
            return true;
        }
    }

    template <class F, class Tuple, std::size_t... I>
    static void InvokeGuarded(const F& callback, Tuple&& args, std::index_sequence<I...>) {
        auto&& onError = std::get<sizeof...(I)>(args);
        static_assert(std::is_invocable_v<decltype(onError), const std::exception&>,
                      "SafeInvoke: the last argument must be an error callback taking const std::exception&");
        static_assert(std::is_invocable_v<const F&, std::tuple_element_t<I, std::decay_t<Tuple>>...>,
                      "SafeInvoke: callback cannot be called with these arguments");
        try {
            if (IsSet(callback)) callback(std::get<I>(std::forward<Tuple>(args))...);
        } catch (const std::exception& error) {
            onError(error);
        } catch (...) {
            onError(std::runtime_error("unknown exception"));
        }
    }
};
