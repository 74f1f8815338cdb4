#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The developer panel: two sliders (the hotel's star progress and its level) with their texts,
// and the buttons that add currencies, reset the save and load the game again. Every pointer
// release on the panel runs SAVE (the mediator's save step).
class DeveloperHudView : public BaseHud, public Engine::IPointerUpHandler {
public:
    static constexpr const char* _progressWord = "当前进度 ";
    static constexpr const char* _lvlWord = "当前等级 ";

    Engine::Event<> SAVE;

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _addCashButton;
    Engine::Ref<Engine::Button> _addDiamondButton;
    Engine::Ref<Engine::Button> _addGoldButton;
    Engine::Ref<Engine::Button> _loadGameplayButton;
    Engine::Ref<Engine::Button> _resetButton;

    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Text> _progressMinText;
    Engine::Ref<Engine::Text> _progressMaxText;
    Engine::Ref<Engine::Slider> _progressSlider;
    Engine::Ref<Engine::Text> _lvlText;
    Engine::Ref<Engine::Text> _lvlMinText;
    Engine::Ref<Engine::Text> _lvlMaxText;
    Engine::Ref<Engine::Slider> _lvlSlider;

    int _progress = 0;
    int _lvl = 0;

    // A slider's value, stored as a whole number and written beside its word.
    void OnProgressChanged(float value);
    void OnLvlChanged(float value);
    // Sets a slider's bounds (their texts show them as whole numbers) and its value.
    static void SetUp(Engine::Slider* slider, Engine::Text* minText, Engine::Text* maxText, float min,
                      float max);

    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
