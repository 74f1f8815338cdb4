#pragma once

namespace Game::UI::Hud {

// How a window view reacts to "Event_UiPanelState" (set per view in the editor).
enum class PanelType { None = 0, CoerceClose = 1, HoldProgress = 2 };

} // namespace Game::UI::Hud
