#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine {
class RectTransform;
class Transform;
}

namespace TestSupport {

// The viewport an element is, when it is one: a list's (LoopListView), or any element holding
// content larger than itself, which scrolls in it. Null otherwise.
Engine::Ref<Engine::RectTransform> ViewportAt(const Engine::Transform& at);
// Where a player can touch an interface control: the part of its rectangle that lies on the
// screen and inside every viewport above it. Empty (zero size) when none of it does.
Engine::Rect VisiblePart(const Engine::GameObject& control);
// The centre of the visible part; empty when nothing of the control is visible.
std::optional<Engine::Vector2> VisibleCentre(const Engine::GameObject& control);
// What a tap at the point clicks, as the event system decides it: the nearest object with a
// live click handler at or above the topmost element hit there (null: nothing takes the tap).
Engine::Ref<Engine::GameObject> ClickedAt(Engine::Vector2 point);
// Taps the control as a finger would: down and up at the centre of its visible part through
// Engine::Input, running frames of the current world until the event system has delivered the
// tap. Returns false, tapping nothing, when a tap there would not reach the control (covered,
// folded away or off the screen). The input source is replaced while it taps.
bool TapControl(const Engine::GameObject& control);
// The object's path from its root ("Game/Windows/ShoppingHud/Top/Close").
std::string PathOf(const Engine::GameObject& object);

} // namespace TestSupport
