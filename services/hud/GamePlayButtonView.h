#pragma once

#include <any>

#include "data/config/ButtonType.h"
#include "data/config/HudButtonMode.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Config {
struct ActivityTimesConfig;
}

namespace Game::UI::Hud {

// One side button of the main HUD. The services hub decides its state (shown, red dot, discount
// badge, timer) and sends it as a HudButtonMode; the button shows it, counts its timer down from
// the model's countdowns each second ("Event_Time_Model") and tells its press through
// ON_BUTTON_ACTION. The pass-card and progress-bar buttons pulse when a flying sprite of the
// plain kind lands. The events are heard only while the button is active.
class GamePlayButtonView : public Engine::MonoBehaviour {
public:
    static constexpr float PassCardPulseScale = 1.3f;
    static constexpr float ProgressBarPulseScale = 1.2f;
    static constexpr float PulseUpSeconds = 0.2f;
    static constexpr float PulseDownSeconds = 0.3f;

    Config::ButtonType _buttonType = Config::ButtonType::None;
    Engine::Ref<Engine::Button> _thisButton;
    Engine::Ref<Engine::GameObject> _timeobj;
    Engine::Ref<Engine::Text> _timeImagesText;
    Engine::Ref<Engine::GameObject> _discountbj;
    Engine::Ref<Engine::Text> _discountText;
    Engine::Ref<Engine::GameObject> _awardbj;
    float _countTime = 0.0f; // the VIP's whole stay, for the VIP button's fill
    Engine::Event<Config::ButtonType> ON_BUTTON_ACTION;
    int times = 0; // seconds shown last
    Engine::SequenceHandle Se_passCard;
    Engine::SequenceHandle Se_person;

    // The part of a state message that concerns this button (the HUD picks the buttons by type).
    void ApplyMode(const Config::HudButtonMode& mode);
    void OnTimeModel(const Config::ActivityTimesConfig& timesModel);
    void OnIconTween(const std::any& payload);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void BuildPulse();
    void ShowVipFill(const Config::ActivityTimesConfig& timesModel);
    int CountdownOf(const Config::ActivityTimesConfig& timesModel);
    Engine::GameObject* Child(int index) const;
};

} // namespace Game::UI::Hud
