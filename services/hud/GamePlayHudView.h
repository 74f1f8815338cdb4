#pragma once

#include <vector>

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/ui/BaseHudWithModel.h"
#include "services/hud/DateMesageitem.h"
#include "services/hud/GamePlayButtonView.h"
#include "services/hud/GamePlayHudInformationView.h"
#include "services/hud/GamePlayImgComView.h"

namespace Game::UI::Hud {

// The main HUD's view: the top resource bar, the side buttons, the booster badges, the
// special-request button, the camera-distance slider, the information strip, the compass,
// settings and add buttons, and the test panel. It observes the player's model and re-raises
// "DateMesage" with it on every change, so the top bar redraws.
class GamePlayHudView : public BaseHudWithModel<Domain::GameModel> {
public:
    Engine::Ref<DateMesageitem> DateMsgitem;
    Engine::Ref<Engine::Button> SettingsButton;
    Engine::Ref<Engine::Button> CashAddButton;    // its first child is its badge
    Engine::Ref<Engine::Button> DiamondAddButton; // its first child is its badge
    Engine::Ref<Engine::Button> GoldAddButton;
    std::vector<Engine::Ref<GamePlayButtonView>> FunctionButtons; // layout order
    std::vector<Engine::Ref<GamePlayImgComView>> ImgComViews;     // ride, pet, chicken blood
    Engine::Ref<Engine::Button> R_CompassButton;
    Engine::Ref<Engine::Button> SpecialTask; // the first child of its first child holds its icon
    Engine::Ref<Engine::Slider> Glass_Slider;
    Engine::Ref<Engine::Button> DeveloperButton;
    Engine::Ref<Engine::Button> HotelsButton;
    Engine::Ref<Engine::Button> ButtonUseRide;
    Engine::Ref<Engine::Button> KnapsackButton;
    Engine::Ref<Engine::Button> TestBtn;
    Engine::Ref<Engine::GameObject> _testContent;
    Engine::Ref<GamePlayHudInformationView> InformationView;
    int MaxProgress = 0;
    int MaxLevels = 0;

    // The side button at a layout position, or null.
    GamePlayButtonView* FunctionButtonAt(int index) const;
    // Whether the side button at a layout position is shown.
    bool IsFunctionButtonShown(int index) const;
    // The badge of an add button (its first child), or null.
    static Engine::GameObject* BadgeOf(const Engine::Ref<Engine::Button>& button);

    void OnClickKnapsack();
    void OnClickTestBtn();
    void SetTestContentShown(bool shown);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnModelChanged(Domain::GameModel* model) override;
};

} // namespace Game::UI::Hud
