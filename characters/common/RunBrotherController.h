#pragma once

#include "characters/common/StaffController.h"

namespace Game::Level {

// The courier, as far as the game manager and the utility module use it: whether it is hired,
// whether it is on a job, and the staff operations the module sends it with. Its own walking
// states complete it.
class RunBrotherController : public StaffController {
public:
    bool IsPurchased = false;
    bool IsWork = false;

    // Hides the marker over the courier (it is hired).
    virtual void HideMarker() {}
    // Walks out to the level's exit point and hides there, dropping what it carries.
    virtual void WalkToRemove() {}
};

} // namespace Game::Level
