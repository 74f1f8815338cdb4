#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Game::UI::Hud {

// Connects (on) or disconnects (off) a window's handler to a button's press or a toggle's new
// value; a widget the layout lacks is skipped. Windows connect in Show and disconnect in Hide.
template <class T>
void BindClick(const Engine::Ref<Engine::Button>& button, bool on, T* owner, void (T::*handler)()) {
    if (!button) return;
    if (on)
        button->onClick += {owner, handler};
    else
        button->onClick -= {owner, handler};
}

template <class T>
void BindToggle(const Engine::Ref<Engine::Toggle>& toggle, bool on, T* owner, void (T::*handler)(bool)) {
    if (!toggle) return;
    if (on)
        toggle->onValueChanged += {owner, handler};
    else
        toggle->onValueChanged -= {owner, handler};
}

} // namespace Game::UI::Hud
