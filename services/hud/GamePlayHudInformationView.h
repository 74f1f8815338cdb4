#pragma once

#include <any>
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::UI::Hud {

// The main HUD's strip of information lines ("Event_GamePlayInformation", a string each). Lines
// wait in a queue and appear one per frame; each copy of the line template leaves after 3 s,
// plus a second for every line beyond two already in the container, so a burst leaves one
// line after another. Opening the strip greets the player with the hotel's name.
class GamePlayHudInformationView : public Engine::MonoBehaviour {
public:
    static constexpr std::string_view WelcomeFormat = "欢迎来到{0}！";
    static constexpr float LineSeconds = 3.0f;

    Engine::Ref<Engine::GameObject> _infoitemFab; // the hidden line template
    Engine::Ref<Engine::Transform> _content;      // where the shown lines stand
    float recAdditionTime = 0.0f;                 // the extra seconds of the line shown last
    std::deque<std::string> msgs;

    // The welcome line for a hotel's name.
    static std::string WelcomeLine(std::string_view hotelName);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowLine(const std::string& text);
};

} // namespace Game::UI::Hud
