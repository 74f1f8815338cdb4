#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Vector2.h"

namespace Engine {

// Where a tap on a named interface object lands: the centre of its rectangle on screen. What the
// scripted "click <object path>" taps, and what tests call to press a control by name.
class ClickTarget {
public:
    // The first active object of that name or "Parent/Child" path from a root (GameObject::Find),
    // else the path below the first active interface element named as its first part
    // ("JumpOverHud/Btn_Close" wherever the window stands); empty when there is none, it is
    // inactive in the hierarchy, or it has no RectTransform.
    static std::optional<Vector2> ScreenPointOf(std::string_view objectPath);
};

} // namespace Engine
