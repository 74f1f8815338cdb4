#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/l_PrestigeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"
#include "progression/map/MapPopIncomeItemView.h"

namespace Game::UI::Hud {

// The hotel card's view: the main panel (level, name, lantern, stored income, income per hour,
// collect buttons, boosters, travel) and the prestige confirmation panel. Its four canvas groups
// fade and slide together whenever it opens, closes or switches panels.
class MapPopHudView : public BaseHud {
public:
    static constexpr float TweenSeconds = 0.5f;
    static constexpr float SlideDistance = 200.0f;
    static constexpr int LevelBarTop = 24; // the level bar is full at this level
    static constexpr const char* UnlockText = "升至{0}级可解锁";
    static constexpr const char* IncomeText = "{0}/时";

    Engine::Ref<Engine::GameObject> _wang;   // main panel
    Engine::Ref<Engine::GameObject> _wangup; // prestige confirmation
    Engine::Ref<Engine::Image> _lvlstarimg;
    Engine::Ref<Engine::Text> _lvlstarText;
    Engine::Ref<Engine::Text> _lvlstarNameText;
    Engine::Ref<Engine::Image> _lvlstarNeedTypeText;
    Engine::Ref<Engine::Text> _lvlstarNameExpnText;
    Engine::Ref<Engine::Image> _buytypeImg;
    Engine::Ref<Engine::Text> _buytypeText;
    Engine::Ref<Engine::Image> _fillBarImage;
    Engine::Ref<Engine::Text> _unlockText;
    Engine::Ref<Engine::Image> _inComespr;
    Engine::Ref<Engine::Text> _inComeText;
    Engine::Ref<Engine::Button> BuyButon, AdsButon, WangButon, CloseButon, JoinButton, Btnupjoin, Btnupclose,
        Btnupwait;
    Engine::Ref<MapPopIncomeItemView> Shouruupitem1, Shouruupitem2;
    Engine::Ref<Engine::GameObject> WangGroup;
    Engine::Ref<Engine::Text> _awardNumText;
    int getOnce = 0;
    PanelType panelType = PanelType::None;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;
    bool istweening = false;

    void OnEnable() override;
    void OnDisable() override;

    // The card of `row` (none: the table lacks the hotel's stage) at level `lvl`.
    void RefGameViewClick(const Config::l_PrestigeConfig* row, int lvl, const std::string& hotel, int incom);
    void OnRefIncomeAddition(const std::string& stored);
    void RefState(int index);
    void CloseRefState(std::function<void()> action);
    void InitClick();
    void InitRefState();
    void TweenOnClick(std::function<void()> onOpened);
    void TweenOffClick(std::function<void()> onClosed);


private:
    void ShowPanel(int index);
    void NewSequence();
    void AddGroup(size_t index, float startAlpha, float endAlpha, float offset);

    std::vector<Engine::Vector2> _rest;
    Engine::SequenceHandle _tween;
};

} // namespace Game::UI::Hud
