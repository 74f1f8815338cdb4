#pragma once

#include <functional>

#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "progression/passcard/PassCardTrack.h"

namespace Game::Config {
struct PassCardStorage;
}

namespace Game::UI::Hud {

// One reward of a pass-card row (free or high track): its icon and amount, and whether it is
// claimed, locked or waiting with its claim button. The press asks the window to claim it
// (ON_ITEM_CLICK with the item and its track). While shown, the end of a reward flight
// ("Event_ListenCashTwen" "all") runs the action the claim left with the item.
class PassCardItemItemView : public BaseHud {
public:
    Engine::Event<PassCardItemItemView*, bool> ON_ITEM_CLICK;

    Engine::Ref<Engine::Image> _priceType;
    Engine::Ref<Engine::Text> _priceTypeText;
    Engine::Ref<Engine::GameObject> _show;
    Engine::Ref<Engine::GameObject> _yet;
    Engine::Ref<Engine::GameObject> _suo;
    Engine::Ref<Engine::Button> _buttonGet;
    Engine::Ref<Engine::Text> _buttonGetText;

    Game::Config::l_AwardConfig AwardConfig;
    PassCardLevel Config;
    bool IsHigh = false;
    std::function<void()> actions; // what a claim does once its reward has flown in

    // Draws the item for the row's reward on the given track.
    virtual void RefGameViewClick(const PassCardLevel& row, const Game::Config::l_AwardConfig& award,
                                  const Game::Config::PassCardStorage& card, bool high);
    // Draws it again from what it keeps.
    void Refresh(const Game::Config::PassCardStorage& card) { RefGameViewClick(Config, AwardConfig, card, IsHigh); }
    // Whether the item, as drawn, can be claimed now (a second press of a claimed item is no claim).
    bool CanClaim() const { return _claimable; }

    void OnButtonClick();
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool _claimable = false;

    void Keep(const PassCardLevel& row, const Game::Config::l_AwardConfig& award, bool high);
    void DrawAmountAndIcon();
    static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
    static void SetShown(const Engine::Ref<Engine::Button>& button, bool shown);
};

} // namespace Game::UI::Hud
