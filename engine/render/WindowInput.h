#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInputEvent.h"
#include "engine/render/ScreenMapping.h"

union SDL_Event;

namespace Engine::Render {

// What the window's events ask of the frame loop besides input.
struct WindowRequests {
    bool quit = false;
    bool screenshot = false;           // F12
    bool resized = false;
    std::optional<bool> focused;       // focus gained / lost
    std::optional<bool> paused;        // minimised / restored
};

// Turns the window's mouse, touch and keys into the engine's input: the mouse is finger 0
// (down, drag, up), touch-screen fingers are 1..9, WASD and the arrow keys push the joystick,
// Escape is the back key. Changes queue up and reach the game as the scripted ones do: a finger
// changes at most once per frame, so a click shorter than a frame is still a press and a release.
class WindowInput {
public:
    WindowInput();

    // The source to attach with Engine::Input::SetSource; it reads what this object queues.
    std::unique_ptr<InputSource> MakeSource() const;

    // Reads every pending window event.
    WindowRequests Pump(const ScreenMapping& mapping, float pixelsPerPoint);
    // One event (the pump's step; tests feed events directly).
    void Handle(const SDL_Event& event, const ScreenMapping& mapping, float pixelsPerPoint, WindowRequests& out);

    // The shared queue between the window and the source.
    struct Queue {
        std::deque<ScriptedInputEvent> events;
        Vector2 stick;
    };

private:
    void PushTouch(ScriptedInputKind kind, int finger, Vector2 screenPoint);
    int FingerForTouch(long long touchFinger, bool allocate);
    // The stick from the direction keys held, as their own key events tell (so events fed
    // directly steer it as the keyboard does).
    void UpdateStick();
    void HoldKey(int scancode, bool held);

    std::shared_ptr<Queue> queue_;
    bool mouseDown_ = false;
    bool up_ = false, down_ = false, left_ = false, right_ = false; // direction keys held
    std::array<long long, 9> touchFingers_{}; // SDL finger ids of fingers 1..9
    std::array<bool, 9> touchUsed_{};
};

} // namespace Engine::Render
