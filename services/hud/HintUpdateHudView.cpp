/*
 * Resets the prompt's title, message and progress fill each time it is enabled, then shows the
 * download reports in them.
 */
#include "services/hud/HintUpdateHudView.h"

#include "engine/core/GameObject.h"

namespace Game::UI::Hud {

void HintUpdateHudView::OnEnable() {
    if (_topicnamelab) _topicnamelab->text = Title;
    if (_updatemsglab) _updatemsglab->text.clear();
    if (_imgSlider) {
        _imgSlider->SetFillAmount(0.0f);
        _imgSlider->gameObject().SetActive(false);
    }
}

void HintUpdateHudView::ShowProgress(const std::string& content, float percent) {
    if (_updatemsglab) _updatemsglab->text = content;
    if (_imgSlider) _imgSlider->SetFillAmount(percent);
    // A percent of 0.5 stops here with the content still in the message; 1.0 goes on to clear it.
    if (percent < 1.0f) return;
    if (_updatemsglab) _updatemsglab->text.clear();
    if (_imgSlider) _imgSlider->gameObject().SetActive(true);
}

} // namespace Game::UI::Hud
