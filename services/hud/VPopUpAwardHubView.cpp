/*
 * Slides the panel between its resting height 0 and one screen height below: on a screen 1920 high
 * it opens from -1920 to 0. Both directions share one tween handle, so a new slide replaces the
 * running one.
 */
#include "services/hud/VPopUpAwardHubView.h"

#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"

namespace Game::UI::Hud {

void VPopUpAwardHubView::OnPlayShowClick(std::function<void()> done) {
    Slide(-static_cast<float>(Engine::Screen::height), 0.0f, std::move(done));
}

void VPopUpAwardHubView::OnPlayCloseClick(std::function<void()> done) {
    // Closing in the middle of the opening goes down from the present height, without a jump.
    const float from = _content ? _content->anchoredPosition.y : 0.0f;
    Slide(from, -static_cast<float>(Engine::Screen::height), std::move(done));
}

void VPopUpAwardHubView::OnDisable() {
    _slide.Kill();
}

void VPopUpAwardHubView::Slide(float fromY, float toY, std::function<void()> done) {
    _slide.Kill();
    // With no panel to move the callback still runs, or a close would never finish.
    if (!_content) {
        if (done) done();
        return;
    }
    _content->anchoredPosition = {0.0f, fromY};
    _slide = Engine::Tweens::DOAnchorPos(*_content, {0.0f, toY}, SlideSeconds);
    if (done) _slide.OnComplete(std::move(done));
}

} // namespace Game::UI::Hud
