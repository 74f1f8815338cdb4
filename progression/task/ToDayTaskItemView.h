#pragma once

#include "data/tables/progression/l_TaskConfig.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// One of today's tasks: its text, its progress (count/target and a fill), its reward and the
// button: "前往" while the target is not met (go and do it), "领取" once it is, "已领取" once claimed.
// It slides in a short while after the window opened.
class ToDayTaskItemView : public Engine::MonoBehaviour {
public:
    static constexpr float EntrySeconds = 0.3f;
    static constexpr float EntrySlide = 600.0f;

    Engine::Event<ToDayTaskItemView*> ON_AWARD_CLICK;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::Text> _taskText;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Text> _awardText;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Image> _icon;

    Game::Config::l_TaskConfig Data;

    void Draw(const Game::Config::l_TaskConfig& task, bool claimed);
    bool IsDone() const { return Data.CurrentCount >= Data.TaskTargetCount; }
    // Slides the row in from the side after `delay` seconds.
    void PlayEntry(float delay);

    void OnButtonClick();
    void OnEnable() override;
    void OnDisable() override;

    // A button's face: its text, its picture and whether it can be pressed.
    static void SetFace(Engine::Button& button, Engine::Text* label, const char* text,
                        std::string_view sprite, bool interactable);
};

} // namespace Game::UI::Hud
