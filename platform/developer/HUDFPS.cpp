/*
 * Counts frames in Update, turns the count into a rate in a coroutine, and draws the latest text
 * and color in OnGUI. The frame count and the start time of the interval are reset together, so a
 * rate covers one interval alone. Outside test mode Start switches the object off before the
 * coroutine begins.
 */
#include "platform/developer/HUDFPS.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "services/LoadResourceController.h"

namespace Game::Developer {

// The shade comes from the unrounded rate: with one decimal 29.97 reads "30.0" yet is Yellow,
// while 59.94 reads "59.9" in Green.
HUDFPS::Reading HUDFPS::Read(double rate, int nbDecimal) {
    char buffer[64];
    // to_chars writes the C locale's point whatever the process's locale is.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed,
                                            std::clamp(nbDecimal, 0, 10));
    // A number too long for the buffer yields "?" instead of a cut-off text.
    const std::string text = error == std::errc() ? std::string(buffer, end) : std::string("?");
    const Engine::Color shade = rate >= 30.0 ? Green : rate >= 10.0 ? Yellow : Red;
    return {text, shade};
}

void HUDFPS::Start() {
    if (!LoadResourceController::IsTestPattern) {
        gameObject().SetActive(false);
        return;
    }
    lastInterval = Engine::Time::unscaledTime;
    frames = 0;
    StartCoroutine(Measure());
}

void HUDFPS::Update() {
    ++frames;
}

Engine::Coroutine HUDFPS::Measure() {
    while (true) {
        const double now = Engine::Time::unscaledTime;
        // With a frequency of zero or more, the strict comparison keeps the divisor above zero.
        // For example, 30 frames in 0.6 seconds give 50.
        if (now > lastInterval + frequency) {
            const Reading reading = Read(frames / (now - lastInterval), nbDecimal);
            sFPS = reading.text;
            color = reading.color;
            frames = 0;
            lastInterval = now;
        }
        // Waits in real time to match the unscaled clock above, so game speed does not distort the
        // rate.
        co_await Engine::WaitForSecondsRealtime(frequency);
    }
}

void HUDFPS::OnGUI() {
    if (!style) style = Engine::GuiStyle{Engine::Color::white(), Engine::TextAnchor::MiddleCenter, 25};
    Engine::ImmediateGui::color = updateColor ? color : Engine::Color::white();
    // The returned rectangle is stored back, so a dragged window keeps its place on the next draw.
    startRect = Engine::ImmediateGui::Window(
        0, startRect,
        [this](int) {
            Engine::ImmediateGui::Label({0.0f, 0.0f, startRect.width, startRect.height}, sFPS + " FPS",
                                        *style);
            if (allowDrag) {
                Engine::ImmediateGui::DragWindow({0.0f, 0.0f, static_cast<float>(Engine::Screen::width),
                                                  static_cast<float>(Engine::Screen::height)});
            }
        },
        "");
}

} // namespace Game::Developer
