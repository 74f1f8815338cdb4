#include "engine/device/SystemToast.h"

#include <utility>

#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Shown {
    std::string text;
    float since = 0.0f;
};

std::optional<Shown>& Current() {
    static std::optional<Shown> current;
    return current;
}

} // namespace

void SystemToast::Show(std::string text) {
    Current() = Shown{std::move(text), Time::unscaledTime};
}

std::optional<std::string> SystemToast::Showing() {
    const std::optional<Shown>& current = Current();
    if (!current) return std::nullopt;
    const float age = Time::unscaledTime - current->since;
    // A clock set back (a new world in tests) counts as a fresh start: the toast is gone.
    if (age < 0.0f || age >= ShowSeconds) return std::nullopt;
    return current->text;
}

void SystemToast::Clear() {
    Current().reset();
}

} // namespace Engine
