#pragma once

#include <vector>

#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/levelprogress/LevelProgressPopView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The growth fund's track pop-up: the High and the Special track with what they give over all
// levels (the Special item counts both tracks together), and a button that opens a track not yet
// open. A choice is reported to the growth fund ("Event_LevelProgressVersionPopBuy" with "1" or
// "2"), which opens and saves it; the pop-up then closes.
class LevelProgressPopMediator : public Game::Core::UI::Mediator<LevelProgressPopView> {
public:
    static constexpr const char* BoughtHint = "购买成功！";

    LevelProgressPopMediator(Config::l_GrowthFundConfig banner, std::vector<Config::l_FundLevelConfig> tracks)
        : fundConfig(std::move(banner)), fundLevels(std::move(tracks)) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void BuyBtnClick(int track);
    void OnGetAward(int track);
    void CloseButtonClick();

    // The caption of a track's button: the price of the fund's shop row for it.
    static std::string PriceCaption(int track);

    Config::l_GrowthFundConfig fundConfig;
    std::vector<Config::l_FundLevelConfig> fundLevels;

private:
    void FillItems();
    LevelProgressPopItemView* Item(int track) const;

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    bool _closing = false;
};

} // namespace Game::UI::Hud
