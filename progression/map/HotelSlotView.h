#pragma once

#include "data/config/HotelConfig.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// One hotel of the hotel switch window: its picture and name, and either its button or, on the
// hotel being played, the you-are-here marker.
class HotelSlotView : public BaseHud {
public:
    Engine::Event<int> ON_SLOT_CLICK; // the slot's hotel number
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _labelText;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _youAreHereHolder;
    int _slotHotelSceneIndex = 0;

    void Initialize(const Config::HotelConfig& config, int currentHotel);
    void OnSlotButtonClick();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
