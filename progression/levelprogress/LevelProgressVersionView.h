#pragma once

#include "data/tables/progression/l_FundLevelConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// A track of the growth fund above the list: its summary rewards (one picture per child of the
// summary container) and a button that offers the track while it is closed; an open track shows
// its open mark instead.
class LevelProgressVersionView : public BaseHud {
public:
    Engine::Ref<Engine::Text> _topicText;
    Engine::Ref<Engine::Transform> _awardTypeTra;
    Engine::Ref<Engine::GameObject> _ishave;
    Engine::Ref<Engine::Button> _button;

    void RefGameViewClick(const Config::l_FundLevelConfig& track);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBuyClick();
};

} // namespace Game::UI::Hud
