#pragma once

#include "data/tables/progression/l_SignInConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// A box of the sign-in cycle: it opens by itself when the count of sign-ins reaches its days
// (its button does nothing); it shows its days and its picture.
class SignInBoxView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Text> _dayText;
    Engine::Ref<Engine::Button> _button; // its image shows the box's picture

    Game::Config::l_SignInConfig Data;
    int Yetday = 0; // the count it was last drawn with

    void Draw(const Game::Config::l_SignInConfig& row, int count);
};

} // namespace Game::UI::Hud
