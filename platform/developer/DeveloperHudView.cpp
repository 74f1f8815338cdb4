/*
 * Keeps the panel's whole-number values in step with its two sliders and passes pointer releases
 * on as SAVE. A slider change updates the number and its text, and the save step later reads the
 * number, so what is stored is what the text showed.
 */
#include "platform/developer/DeveloperHudView.h"

#include <cmath>

namespace Game::UI::Hud {

namespace {

// Cuts toward zero instead of rounding: 12.9 gives "12".
std::string WholeNumber(float value) {
    return std::to_string(static_cast<int>(std::trunc(value)));
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

void DeveloperHudView::OnProgressChanged(float value) {
    _progress = static_cast<int>(std::trunc(value));
    Write(_progressText, _progressWord + std::to_string(_progress));
}

void DeveloperHudView::OnLvlChanged(float value) {
    _lvl = static_cast<int>(std::trunc(value));
    Write(_lvlText, _lvlWord + std::to_string(_lvl));
}

// Sets bounds and their texts but leaves the slider's value to the caller, which sets it
// afterwards. Null arguments are skipped one by one.
void DeveloperHudView::SetUp(Engine::Slider* slider, Engine::Text* minText, Engine::Text* maxText, float min,
                             float max) {
    if (slider != nullptr) {
        slider->minValue = min;
        slider->maxValue = max;
    }
    if (minText != nullptr) minText->text = WholeNumber(min);
    if (maxText != nullptr) maxText->text = WholeNumber(max);
}

// Saving hangs on the release, not on the value change, so a drag across many values saves once at
// its end.
void DeveloperHudView::OnPointerUp(const Engine::PointerEventData&) {
    SAVE.Invoke();
}

// Paired with OnDisable, so the slider handlers are attached just while the view is enabled.
void DeveloperHudView::OnEnable() {
    if (_progressSlider) _progressSlider->onValueChanged += {this, &DeveloperHudView::OnProgressChanged};
    if (_lvlSlider) _lvlSlider->onValueChanged += {this, &DeveloperHudView::OnLvlChanged};
}

void DeveloperHudView::OnDisable() {
    if (_progressSlider) _progressSlider->onValueChanged -= {this, &DeveloperHudView::OnProgressChanged};
    if (_lvlSlider) _lvlSlider->onValueChanged -= {this, &DeveloperHudView::OnLvlChanged};
}

} // namespace Game::UI::Hud
