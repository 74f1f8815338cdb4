/*
 * Draws a row's strip from its state and fill, setting toggle and slider without notifying their
 * listeners.
 */
#include "progression/passcard/PassCardItemLevelView.h"

namespace Game::UI::Hud {

void PassCardItemLevelView::RefLevelView(int type, float value) {
    // A fill of 0.4 shows the arrow; exactly 0 or 1 hides it.
    if (_jiantou) _jiantou->SetActive(value != 0.0f && value != 1.0f);
    if (_fire) _fire->SetActive(type == 1);
    if (_statetog) _statetog->SetIsOnWithoutNotify(type != 2);
    if (_slider) _slider->SetValueWithoutNotify(value);
}

} // namespace Game::UI::Hud
