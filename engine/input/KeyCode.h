#pragma once

namespace Engine {

// Escape is the phone's back key; the others serve the developers' test scenes.
enum class KeyCode { Escape, Space, A, KeypadEnter };

} // namespace Engine
