#pragma once

#include <string>

#include "data/tables/progression/l_FundLevelConfig.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// A track offered by the track pop-up: what it gives over all levels (pearls, cash, fame
// plates), its value, the showcase picture of its skin and the choose button, which reports the
// item's track number while the track is not open yet.
class LevelProgressPopItemView : public BaseHud {
public:
    static constexpr const char* OwnedCaption = "已拥有";
    static constexpr const char* PreviewObject = "3DRoleShow";

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::Text> _valueText;
    Engine::Ref<Engine::GameObject> _loadingItem;
    Engine::Ref<Engine::Transform> _awardTra; // children 0, 1, 2: pearls, cash, fame plates
    Engine::Ref<Engine::RawImage> _rolerayImg;

    Engine::Event<int> ON__LevelProgressPop_CLICK;
    int Ids = 0;

    void OnGameView(const Config::l_FundLevelConfig& track, int number, int pearls, int cash, int famePlates,
                    int skin);
    void RefPrice(const std::string& caption);
    bool IsCanBuyClick() const;
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::UI::Hud
