#pragma once

#include <any>
#include <string>
#include <vector>

#include "data/tables/progression/LevelType.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/levelprogress/FundHudMediator.h"
#include "progression/levelprogress/LevelProgressHudView.h"
#include "progression/levelprogress/LevelProgressItemView.h"

namespace Game::Config {
struct LevelProgressStorage;
}

namespace Game::UI::Hud {

// The growth fund: one row of three rewards per level of the hotel being played, one per track
// (Free open from the start; High and Special opened in the track pop-up). A reward is claimed
// once its level is reached and its track open, once per hotel; the claim and the reward reach
// the disk together, then the reward flies to the top bar.
class LevelProgressHudMediator : public FundHudMediator<LevelProgressHudView> {
public:
    static constexpr float LockBarHeight = 100.0f;
    static constexpr float CapLockBarHeight = 200.0f;

    void Show() override;
    void Hide() override;

    void RefBanner();
    void OnRefVersionClick();
    void OnGetAwardBackClick(LevelProgressItemItemView& cell);
    void OnBuyButtonClick();
    // Opens track row 1 ("1", High) or 2 ("2", Special); any other text changes nothing.
    void BuyBackClick(const std::string& which);
    void OnRefItemClick(Config::LevelType type);

    const std::vector<Engine::Ref<LevelProgressItemView>>& Rows() const { return _rows; }

private:
    void Subscribe(bool on);
    void BuildRows();

    const Config::l_GrowthFundConfig* fundConfig = nullptr;
    std::vector<Config::l_FundLevelConfig> fundLevels;
    Config::LevelProgressStorage* storage = nullptr;
    Config::LevelType _type = Config::LevelType::None;
    std::vector<Engine::Ref<LevelProgressItemView>> _rows;
};

} // namespace Game::UI::Hud
