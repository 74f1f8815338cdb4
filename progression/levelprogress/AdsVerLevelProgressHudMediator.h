#pragma once

#include <vector>

#include "data/tables/progression/l_GrowthFundConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/levelprogress/AdsVerLevelProgressHudView.h"
#include "progression/levelprogress/AdsVerLevelProgressItemView.h"
#include "progression/levelprogress/FundHudMediator.h"

namespace Game::Config {
struct LevelProgressStorage;
}

namespace Game::UI::Hud {

// The advert growth fund, opened by the main HUD's growth-fund button: one row of three rewards
// per level of the hotel being played, each claimed directly or after a rewarded advert once its
// row is reached and, for a chained reward, one of its prerequisites is claimed. A claim and its
// reward reach the disk together, then the reward flies in; the rows around it are redrawn.
class AdsVerLevelProgressHudMediator : public FundHudMediator<AdsVerLevelProgressHudView> {
public:
    static constexpr float LockBarHeight = 70.0f;

    void Show() override;
    void Hide() override;

    void RefBanner();
    void OnGetAwardBackClick(AdsVerLevelProgressItemItemView& cell);

    const std::vector<Engine::Ref<AdsVerLevelProgressItemView>>& Rows() const { return _rows; }

private:
    void Subscribe(bool on);
    void BuildRows();
    void RefreshRow(int level);

    const Config::l_GrowthFundConfig* fundConfig = nullptr;
    Config::LevelProgressStorage* storage = nullptr;
    std::vector<Engine::Ref<AdsVerLevelProgressItemView>> _rows; // index level - 1
};

} // namespace Game::UI::Hud
