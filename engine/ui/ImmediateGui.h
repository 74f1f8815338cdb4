#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

struct GuiStyle {
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 0; // 0: the skin's size
};

// Immediate-mode interface drawing, as the developers' overlays use it. Behaviours derived from
// GuiBehaviour get OnGUI once per frame, after the frame's late updates; what they draw is
// recorded as the commands of that pass (screen pixels, origin top-left), which tests read.
// The window front end does not draw them (README "Not built yet").
class ImmediateGui {
public:
    struct Command {
        enum class Kind { Window, Label };
        Kind kind = Kind::Label;
        int windowId = 0; // windows: their id; labels: the window they sit in, or -1
        Rect rect;        // labels inside a window: relative to the window
        std::string text; // windows: the title
        Color color = Color::white();
        GuiStyle style;
        bool draggable = false; // windows: DragWindow was called inside
    };

    // The colour of what is drawn next; white at the start of every pass.
    static inline Color color = Color::white();

    // Draws a window and its content (called with the window's id); returns its rectangle
    // (moved by a drag when the content allows one; nothing drags it headless).
    static Rect Window(int id, Rect rect, const std::function<void(int)>& content, std::string_view title);
    static void Label(Rect rect, std::string_view text, const GuiStyle& style);
    // Inside a window's content: that window can be dragged by the given area.
    static void DragWindow(Rect area);
    // The skin's label style: white, upper left, the skin's font size.
    static GuiStyle SkinLabelStyle() { return {}; }

    // What the last pass drew.
    static const std::vector<Command>& Commands();
    // Runs one pass over the enabled GUI behaviours (the frame loop's hook does this).
    static void RunPass();
};

class GuiBehaviour : public MonoBehaviour {
public:
    virtual void OnGUI() = 0;

    // Derived classes that override these call them too.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
