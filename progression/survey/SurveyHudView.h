#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"

namespace Game::Config {
class l_SurveyConfig;
}

namespace Game::UI::Hud {

// The survey window's view: the question, its four answers as toggles (one toggle group, on
// for a single-choice question), the reward (child 0 of the reward area holds its picture, the
// amount text stands below), the close and confirm buttons. An answer's child 0 is its tick. It opens with the backdrop fading
// in while the content rises from one screen height below (0.5 s), and closes the reverse way.
class SurveyHudView : public BaseHud {
public:
    static constexpr float TweenSeconds = 0.5f;
    static constexpr int AnswerCount = 4;

    Engine::Ref<Engine::CanvasGroup> _bgGroup;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _sureButton;
    Engine::Ref<Engine::Text> _questionText;
    Engine::Ref<Engine::Toggle> AnswerA;
    Engine::Ref<Engine::Toggle> AnswerB;
    Engine::Ref<Engine::Toggle> AnswerC;
    Engine::Ref<Engine::Toggle> AnswerD;
    Engine::Ref<Engine::ToggleGroup> _toggleGroup;
    Engine::Ref<Engine::Transform> _award;
    Engine::Ref<Engine::Text> _awardNumText;
    PanelType panelType = PanelType::None;

    // The answer toggles in the order A, B, C, D.
    std::array<Engine::Ref<Engine::Toggle>, AnswerCount> Answers() const { return {AnswerA, AnswerB, AnswerC, AnswerD}; }

    // Draws the question afresh: confirm shown but not pressable, the group off, every answer
    // unticked; an answer shows only when it has a text.
    void OnRefUI(const Game::Config::l_SurveyConfig& question);
    // Each answer's tick (its child 0) shows while it is ticked.
    void DrawTicks();
    // Fades and slides out, then runs the callback.
    void TweenClose(std::function<void()> onClosed);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SequenceHandle NewSequence();

    Engine::SequenceHandle _tween;
};

} // namespace Game::UI::Hud
