#pragma once

#include "progression/passcard/PassCardWindowView.h"

namespace Game::UI::Hud {

// The advert pass card's view: what both pass-card windows show, with one close button and no
// season countdown, help panel or high-track unlock (its high track is open to every player).
class AdsVerPassCardHudView : public PassCardWindowView {
public:
    Engine::Ref<Engine::Button> _closeButton;
};

} // namespace Game::UI::Hud
