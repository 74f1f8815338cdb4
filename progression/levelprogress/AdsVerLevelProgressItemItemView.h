#pragma once

#include <vector>

#include "data/tables/progression/l_ADLevelProConfig.h"
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "progression/levelprogress/FundCellView.h"

namespace Game::UI::Hud {

// A reward cell of the advert growth fund, claimed directly or after one rewarded advert. A cell
// with an arrow is chained: it becomes claimable once its row is reached and one of its
// prerequisites (the ids of PreId, then the reward of the row above) is claimed; the first
// reward of the fund needs none. A cell without arrows is claimable once its row is reached.
class AdsVerLevelProgressItemItemView : public FundCellView {
public:
    static constexpr int GuideStep = 10;
    static constexpr const char* AdvertPlacement = "tapdb";
    static constexpr int RowWidth = 3; // Id + 1 is the next reward of a row, Id - 3 the one above

    Engine::Color _color = Engine::Color::gray(); // the dimming colour
    Engine::Ref<Engine::Image> _arrow_r;          // optional: to the next reward of the row
    Engine::Ref<Engine::Image> _arrow_d;          // optional: to the reward below
    Engine::Ref<Engine::Button> _buttonAdsGet;

    Config::l_ADLevelProConfig Config;
    bool _unlock = false;

    void RefGameViewClick(const Config::l_ADLevelProConfig& reward, bool reached);
    void RefArrow(bool reached, bool claimed);
    // The rewards that unlock this one: the ids of PreId in order, then the reward above it.
    std::vector<int> intsId() const;
    bool IsFirstReward() const { return Config.Group == 1 && Config.Level == 1; }
    // An arrow pulses from a claimed reward towards the one it unlocks while that is unclaimed.
    bool arrowRightPulses = false;
    bool arrowDownPulses = false;

protected:
    void OnButtonClick() override;

private:
    void Tint(bool dimmed) const;
    void ClaimIfOpen();
};

} // namespace Game::UI::Hud
