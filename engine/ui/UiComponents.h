#pragma once

namespace Engine {

// Registers every UI component with its serialised fields, so scene and template files can name
// them ("RectTransform", "Canvas", "Image", "Button", ...), and lets scripted input click
// interface objects by name. Safe to call more than once.
class UiComponents {
public:
    static void Register();
};

} // namespace Engine
