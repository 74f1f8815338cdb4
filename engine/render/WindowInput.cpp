/*
 * Pump drains SDL's events: touches, the back key and test keys go into a queue, steering keys
 * into a stick value beside it, and window matters into the WindowRequests it returns. Sources
 * made by MakeSource share that queue and empty it into an InputFrame when polled, so Pump has to
 * run before a poll for the poll to see fresh input. The mouse acts as finger 0 and real touches
 * are numbered from 1.
 */
#include "engine/render/WindowInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/InputFrame.h"
#include "engine/input/ScriptedInputSource.h"

namespace Engine::Render {
namespace {

class QueuedInputSource : public InputSource {
public:
    // Sharing ownership lets the source outlive the WindowInput that made it.
    explicit QueuedInputSource(std::shared_ptr<WindowInput::Queue> queue) : queue_(std::move(queue)) {}

    void Poll(double, InputFrame& frame) override {
        ScriptedInputSource::ChangedFingers changed{};
        // An event that Apply turns down stays at the front and ends this poll, so it and those
        // behind it wait for the next one in their order. The record of changed fingers starts
        // empty at each poll.
        auto& events = queue_->events;
        while (!events.empty() && ScriptedInputSource::Apply(events.front(), frame, changed)) events.pop_front();
        // The stick is a state, not an event: each poll gets the latest value, however many key
        // events came between.
        frame.SetStick(queue_->stick);
    }

private:
    std::shared_ptr<WindowInput::Queue> queue_;
};

// The keys the developers' test scenes listen to (A also steers, as WASD do).
std::optional<KeyCode> TestSceneKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_a: return KeyCode::A;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    default: return std::nullopt;
    }
}

} // namespace

WindowInput::WindowInput() : queue_(std::make_shared<Queue>()) {
    // Touch screens would otherwise press finger 0 as a mouse as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse case: a mouse press would also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Each source drains the same queue, so an event taken by one is gone for the others.
std::unique_ptr<InputSource> WindowInput::MakeSource() const {
    return std::make_unique<QueuedInputSource>(queue_);
}

// Only the last queued event can be merged into. A move right after a press stays separate, so the
// press keeps its point, and moves of two fingers that alternate are all kept.
void WindowInput::PushTouch(ScriptedInputKind kind, int finger, Vector2 screenPoint) {
    auto& events = queue_->events;
    // A drag faster than the frames needs only its latest point.
    if (kind == ScriptedInputKind::TouchMove && !events.empty() && events.back().kind == kind &&
        events.back().finger == finger) {
        events.back().x = screenPoint.x;
        events.back().y = screenPoint.y;
        return;
    }
    ScriptedInputEvent event;
    event.kind = kind;
    event.finger = finger;
    event.x = screenPoint.x;
    event.y = screenPoint.y;
    events.push_back(event);
}

// Gives a touch the lowest free number and keeps it until the finger lifts: touches 70 and 71
// become 1 and 2, and once 70 lifts the next new touch is 1. Without allocate an unknown touch
// gives -1, so the moves and lift of a finger that found no slot are dropped.
int WindowInput::FingerForTouch(long long touchFinger, bool allocate) {
    for (size_t i = 0; i < touchFingers_.size(); ++i)
        if (touchUsed_[i] && touchFingers_[i] == touchFinger) return static_cast<int>(i) + 1;
    if (!allocate) return -1;
    for (size_t i = 0; i < touchFingers_.size(); ++i)
        if (!touchUsed_[i]) {
            touchUsed_[i] = true;
            touchFingers_[i] = touchFinger;
            return static_cast<int>(i) + 1;
        }
    return -1; // more fingers than the game counts
}

// Scancodes name places on the keyboard, so the steering keys keep their positions on other
// layouts, while TestSceneKey goes by the key's letter.
void WindowInput::HoldKey(int scancode, bool held) {
    switch (scancode) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP:
        up_ = held;
        break;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN:
        down_ = held;
        break;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT:
        right_ = held;
        break;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT:
        left_ = held;
        break;
    default:
        break;
    }
}

void WindowInput::UpdateStick() {
    Vector2 stick;
    if (up_) stick.y += 1.0f;
    if (down_) stick.y -= 1.0f;
    if (right_) stick.x += 1.0f;
    if (left_) stick.x -= 1.0f;
    // Opposite keys cancel out. Up and right give (1, 1), which is shortened to about (0.71, 0.71)
    // so that diagonals are no faster.
    queue_->stick = stick.sqrMagnitude() > 1.0f ? stick.normalized() : stick;
}

WindowRequests WindowInput::Pump(const ScreenMapping& mapping, float pixelsPerPoint) {
    WindowRequests requests;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, mapping, pixelsPerPoint, requests);
    return requests;
}

void WindowInput::Handle(const SDL_Event& event, const ScreenMapping& mapping, float pixelsPerPoint,
                         WindowRequests& out) {
    auto mousePoint = [&](int x, int y) {
        // The mouse comes in window points, which high-density displays make larger than pixels:
        // point 100 at 2 pixels per point is pixel 200.
        return mapping.ToScreen({static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint});
    };
    auto touchPoint = [&](float x, float y) {
        // SDL gives touches as shares of the window from 0 to 1, so they need the pixel size and
        // not the point ratio.
        return mapping.ToScreen({x * static_cast<float>(mapping.pixelWidth), y * static_cast<float>(mapping.pixelHeight)});
    };
    switch (event.type) {
    case SDL_QUIT:
        out.quit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // When several focus events come in one Pump, the last one stands.
            out.focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.focused = false;
            up_ = down_ = left_ = right_ = false; // their key-ups go to another window
            UpdateStick();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.paused = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            out.paused = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL sends this event for size changes made by the program as well as by the user.
            out.resized = true;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !mouseDown_) {
            mouseDown_ = true;
            PushTouch(ScriptedInputKind::TouchDown, 0, mousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion counts as a drag only while the button is held; a hovering mouse gives no touch.
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
            PushTouch(ScriptedInputKind::TouchMove, 0, mousePoint(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press that was taken, which keeps downs and ups of finger
        // 0 paired.
        if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            PushTouch(ScriptedInputKind::TouchUp, 0, mousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        if (int finger = FingerForTouch(event.tfinger.fingerId, true); finger > 0)
            PushTouch(ScriptedInputKind::TouchDown, finger, touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (int finger = FingerForTouch(event.tfinger.fingerId, false); finger > 0)
            PushTouch(ScriptedInputKind::TouchMove, finger, touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (int finger = FingerForTouch(event.tfinger.fingerId, false); finger > 0) {
            // The slot is free at once, yet a new touch with the same number cannot overtake this
            // lift, as its press is queued behind it.
            touchUsed_[static_cast<size_t>(finger - 1)] = false;
            PushTouch(ScriptedInputKind::TouchUp, finger, touchPoint(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_KEYUP:
        HoldKey(event.key.keysym.scancode, false);
        UpdateStick();
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is skipped, so a held key gives one press.
        if (event.key.repeat != 0) break;
        HoldKey(event.key.keysym.scancode, true);
        UpdateStick();
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            ScriptedInputEvent back;
            back.kind = ScriptedInputKind::BackKey;
            queue_->events.push_back(back);
        } else if (const std::optional<KeyCode> key = TestSceneKey(event.key.keysym.sym)) {
            ScriptedInputEvent press;
            press.kind = ScriptedInputKind::Key;
            press.key = *key;
            queue_->events.push_back(press);
        } else if (event.key.keysym.sym == SDLK_F12) {
            out.screenshot = true;
        }
        break;
    default:
        break;
    }
}

} // namespace Engine::Render
