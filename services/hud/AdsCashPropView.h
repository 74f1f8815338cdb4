#pragma once

#include <string>

#include "data/config/AdsType.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"

namespace Game::Domain {
class GameModel;
}

namespace Game::UI::Hud {

// The advert-boost window's view: the boost's picture, title, value and duration, the 3D preview
// and the four buttons (close, 3 pearls, advert, share). Opens and closes without animation.
class AdsCashPropView : public BaseHud {
public:
    static constexpr int PearlPrice = 3;
    static constexpr const char* PreviewObject = "3DRideShow";

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _buyByGemButton;
    Engine::Ref<Engine::Button> _playAdsButton;
    Engine::Ref<Engine::Button> _playShareButton;
    Engine::Ref<Engine::RawImage> _rolerayImg;
    Engine::Ref<Engine::Text> _payGemNumTest;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _moneyRewardText;
    Engine::Ref<Engine::Text> _rideRewardText;
    Engine::Ref<Engine::Text> _petRewardText;
    Engine::Ref<Engine::Text> _cbRewardText;
    Engine::Ref<Engine::GameObject> _timeObj;
    Engine::Ref<Engine::Text> _timeTest;
    Engine::Ref<Engine::GameObject> _type; // children 0..4: Money, Ride, Pet, ChickenBlood, RunBrother
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::GameObject> _petDesc;
    Engine::Ref<Engine::Button> _petUnderButton; // the pet description's close control
    Engine::Ref<Engine::ParticleSystem> _yellovfx;
    Engine::Ref<Engine::ParticleSystem> _bluevfx;
    PanelType _panelType = PanelType::None;

    // What the mediator hands over at the opening, then redraws.
    void SetDate(const Game::Domain::GameModel* model, Game::Config::AdsType type, int value,
                 std::string time);
    void UpdateDate();
    void OnPetUnderCllick();

    Game::Config::AdsType OfferedType() const { return _adsType; }
    int Value() const { return _value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowEffects(bool yellow);

    const Game::Domain::GameModel* _model = nullptr;
    Game::Config::AdsType _adsType = Game::Config::AdsType::None;
    std::string _time;
    int _value = 0;
};

} // namespace Game::UI::Hud
