#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The pass progress on the main HUD's pass-card button: while shown, each "Event_PassCardStatus"
// sets the fill to the points toward the next level and the text to the pass level.
class PassCardButtonitem : public BaseHud {
public:
    Engine::Ref<Engine::Image> _imgFill;
    Engine::Ref<Engine::Text> _passlv;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPassCardStatus(float fill);
};

} // namespace Game::UI::Hud
