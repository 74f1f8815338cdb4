#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "progression/map/MapInfoView.h"

namespace Game::UI::Hud {

// The world map window's view: the picture the map camera draws, one card per hotel floating
// over it, the close button. Finger drags on its surface become pan events for the 3D map.
// Canvas group 2 stays transparent from the view's activation until the opening flight ends.
class MapHudView : public BaseHud, public Engine::IBeginDragHandler, public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    static constexpr float OpenSeconds = 0.7f;
    static constexpr float PanelDelay = 0.3f;
    static constexpr float PanelFadeSeconds = 0.3f;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float SlideDistance = 200.0f;
    static constexpr float CloseSeconds = 1.0f;
    static constexpr float CardsFadeSeconds = 0.5f;
    static constexpr int GuideStepHotelOne = 28;
    static constexpr int GuideStepPrestige = 29;

    Engine::Ref<Engine::Button> CloseButton;
    std::vector<Engine::Ref<MapInfoView>> MapInfos;
    Engine::Ref<Engine::RawImage> _rolerayImg;
    bool isCanMove = false;
    Engine::Vector3 offect, NpwPoint, NextPoint;
    PanelType panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups; // 0 back, 1 panel, 2 cards

    void OnEnable() override;
    void OnDisable() override;

    void TweenOnClick();
    void TweenOffClick(std::function<void()> onClosed);
    void OnMapBecoming(const std::any& payload);
    void InitMapTexture(const std::any& payload);
    void InitMapTweenOver();

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData&) override {}

private:
    Engine::CanvasGroup* Group(size_t index) const;
    Engine::Vector2 RestOf(size_t index);

    std::vector<Engine::Vector2> _rest; // the groups' resting positions
    Engine::SequenceHandle _tween;
    Engine::TweenHandle _cardsFade;
};

} // namespace Game::UI::Hud
