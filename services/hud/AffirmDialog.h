#pragma once

namespace Game::UI::Hud {

// One open confirm dialog as the shared dialog view sees it. The view shows one dialog at a
// time; a dialog opened while another shows waits its turn and takes the view when the one
// before it closes.
class AffirmDialog {
public:
    virtual ~AffirmDialog() = default;
    virtual void TakeView() = 0;
};

} // namespace Game::UI::Hud
