#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "progression/person/PersonPowerScrollViewMgr.h"
#include "progression/person/PifuCellPool.h"
#include "progression/person/personPifuView.h"

namespace Game::Domain {
class GameModel;
}

namespace Game::UI::Hud {

// The character screen's view: the power tab (level, price line, upgrade, the ladder's list)
// and the skin tab (cells, preview, buy / wear / cannot-obtain), with the 3D preview beside
// them. Seven canvas groups fade and slide at opening and closing.
class PersonHudView : public BaseHud {
public:
    static constexpr float OpenBackSeconds = 1.0f;
    static constexpr float CloseBackSeconds = 0.8f;
    static constexpr float PanelDelay = 0.3f;
    static constexpr float PanelSeconds = 0.5f;
    static constexpr float SlideDistance = 200.0f;
    static constexpr const char* PreviewObject = "3DRoleShow";

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Toggle> _pifutog, _capacitytog;
    Engine::Ref<Engine::GameObject> _pifuObj, _capacityObj;
    Engine::Ref<personPifuView> _pifuitemTemplate;
    Engine::Ref<Engine::GameObject> _personitemTemplate;
    Engine::Ref<Engine::GameObject> _pifuAwardTip, _perAwardTip;
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<Engine::Text> _PerLvText, _perNeedText;
    Engine::Ref<Engine::Image> _perTypeIcon;
    Engine::Ref<Engine::Button> _useUpButton;
    Engine::Ref<Engine::GameObject> _uphint;
    Engine::Ref<PersonPowerScrollViewMgr> _powerScrollMgr;

    Engine::Ref<Engine::Transform> _containerPifu;
    Engine::Ref<Engine::Transform> _chooseHand;
    Engine::Ref<Engine::RawImage> _rolerayImg;
    Engine::Ref<Engine::Text> _roleNameText;
    Engine::Ref<Engine::GameObject> _rolelock, _roleContent;
    Engine::Ref<Engine::Text> _roleContentText;
    Engine::Ref<Engine::GameObject> _priceContent;
    Engine::Ref<Engine::Text> _priceContentText;
    Engine::Ref<Engine::Button> _buyButton, _useButton, _noUseButton;
    Engine::Ref<Engine::ParticleSystem> _pifucomVfx;
    bool iscanbuy = false;
    PifuCellPool _pifuCells; // the copies of _pifuitemTemplate the openings fill

    PanelType _panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;
    bool IsPerAwardTip = false;
    bool isSequenceIng = false;

    void OnEnable() override {}
    void OnDisable() override;

    // Shows the skin tab (true) or the power tab, and plays the opening animation.
    void RefToggle(bool skinTab);
    void RefPersonMsg(const Domain::GameModel& model, const Config::l_PersonPowerConfig* next);
    void TweenOnClick();
    void TweenOffClick(std::function<void()> onClosed);
    void RefPifuMsg(Domain::GameModel& model, const Config::l_PersonPifuConfig& row);
    void RefBuyTypeClick(const Config::l_PersonPifuConfig& row, const Domain::GameModel& model);

    // The price line's text: red balance while short of the price, white otherwise.
    static std::string NeedText(int balance, int price);
    // The skin's description: its highlighted part coloured, every "," a line break.
    static std::string Description(const Config::l_PersonPifuConfig& row, bool canBuy);
    // What the player holds of a price's currency (0 for kinds that are no balance).
    static int Balance(const Domain::GameModel& model, Config::AwardType type);

private:
    void AddGroup(size_t index, float from, float to, float offset, float at);
    void NewSequence();

    // The camera of the character showcase, looked up by its object's name once.
    Engine::Camera* PreviewCamera();

    std::vector<Engine::Vector2> _rest;
    Engine::SequenceHandle _tween;
    Engine::Ref<Engine::Camera> _previewCamera;
};

} // namespace Game::UI::Hud
