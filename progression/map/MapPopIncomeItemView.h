#pragma once

#include "data/tables/progression/l_IncomeAdditionConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// One income booster on the hotel card: its name, what it does, its price and a buy button.
class MapPopIncomeItemView : public BaseHud {
public:
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _typeText;
    Engine::Ref<Engine::Text> _needtypeText;
    Engine::Ref<Engine::Image> _needspr;
    Engine::Ref<Engine::Image> _awardspr;
    Engine::Ref<Engine::Button> _sureButton;
    Engine::Event<MapPopIncomeItemView*> ON_CLICK;
    const Config::l_IncomeAdditionConfig* Config = nullptr; // the booster shown

    void RefGameView(const Config::l_IncomeAdditionConfig& row);
    void OnBackClick();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
