#pragma once

#include <string_view>

namespace Game::UI::Hud {

// How a window view reacts to "Event_UiPanelState" (set per view in the editor).
enum class PanelType { None = 0, CoerceClose = 1, HoldProgress = 2 };

// The bus event that asks the open window views to react by their panel type.
inline constexpr std::string_view Event_UiPanelState = "Event_UiPanelState";

} // namespace Game::UI::Hud
