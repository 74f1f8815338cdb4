#pragma once

#include "data/tables/progression/l_SignInConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// One day of the sign-in week: its reward and which of three marks it shows (today's day, a
// day already signed this week, a day to come).
class SignInItemView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Text> _numText;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::GameObject> _todayMark;
    Engine::Ref<Engine::GameObject> _signedMark;
    Engine::Ref<Engine::GameObject> _comeMark;

    bool IsCanSignIn = false;
    Game::Config::l_SignInConfig Data;

    // Draws the day for `count` sign-ins so far in the cycle.
    void Draw(const Game::Config::l_SignInConfig& row, int count);
    // Today's day is taken.
    void MarkSigned();
};

} // namespace Game::UI::Hud
