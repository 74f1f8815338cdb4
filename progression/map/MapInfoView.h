#pragma once

#include "data/config/HotelConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// One hotel's card floating over the world map: its name, level and prestige lantern once it is
// unlocked, a lock otherwise, and a marker on the hotel being played.
class MapInfoView : public BaseHud {
public:
    static constexpr const char* LanternPath = "UITexture/Lantern/lantern";

    Engine::Ref<Engine::GameObject> _lock;
    Engine::Ref<Engine::GameObject> _Unlock;
    Engine::Ref<Engine::GameObject> _topic;     // an unlocked hotel other than the played one
    Engine::Ref<Engine::GameObject> _topichear; // the played hotel
    Engine::Ref<Engine::Image> _strsSprite;     // the prestige lantern
    Engine::Ref<Engine::Text> _starText;        // the hotel's level
    Engine::Ref<Engine::Text> _topicNameText;
    Engine::Ref<Engine::Image> _iconImg;

    int Id = 0; // the hotel number
    bool isUnlock = false;
    Config::HotelConfig Config;

    void SetLock(bool unlocked);
    // No config: the card names no hotel (Id 0) and keeps what it shows.
    void RefGameView(const Config::HotelConfig* config, int unlocknum, int lvls, int hotelid, int PrestigeLvl);

    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
