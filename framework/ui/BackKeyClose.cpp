/*
 * Keeps one list of enabled marks in the order they were shown and searches it from the newest
 * end. OnEnable and OnDisable maintain it; PressCurrent acts on what Current finds.
 */
#include "framework/ui/BackKeyClose.h"

#include <algorithm>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace Game::UI {
namespace {

// The marks in the order their windows were shown, newest last.
std::vector<Engine::Ref<BackKeyClose>>& Shown() {
    static std::vector<Engine::Ref<BackKeyClose>> shown;
    return shown;
}

} // namespace

void BackKeyClose::OnEnable() {
    Shown().emplace_back(this);
}

void BackKeyClose::OnDisable() {
    // Also drops marks whose object is already gone.
    std::erase_if(Shown(), [this](const Engine::Ref<BackKeyClose>& mark) { return !mark || mark.Get() == this; });
}

Engine::Ref<Engine::Button> BackKeyClose::Current() {
    std::vector<Engine::Ref<BackKeyClose>>& shown = Shown();
    // Must come before the loop, which dereferences each mark unchecked.
    std::erase_if(shown, [](const Engine::Ref<BackKeyClose>& mark) { return !mark; });
    for (auto mark = shown.rbegin(); mark != shown.rend(); ++mark) {
        const Engine::Ref<Engine::Button> button = (*mark)->gameObject().GetComponent<Engine::Button>();
        // A mark that cannot be pressed is passed over, so the key reaches an older window.
        if (button && (*mark)->isActiveAndEnabled() && button->IsInteractable()) return button;
    }
    return nullptr;
}

bool BackKeyClose::PressCurrent() {
    const Engine::Ref<Engine::Button> button = Current();
    if (!button) return false;
    button->onClick.Invoke();
    return true;
}

} // namespace Game::UI

namespace Game::UI {

void BackKeyClose::Register() {
    Engine::ComponentRegistry::Register<BackKeyClose>("BackKeyClose");
}

} // namespace Game::UI
