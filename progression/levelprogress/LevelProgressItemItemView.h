#pragma once

#include "data/tables/progression/LevelType.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "progression/levelprogress/FundCellView.h"

namespace Game::UI::Hud {

// A reward cell of the growth fund: one track's reward of one level. It can be claimed once its
// row is reached and its track open; a press on a reached, unclaimed cell goes to the window
// ("Event_LevelProgressReceive"), which claims it or, for a closed track, offers the track.
class LevelProgressItemItemView : public FundCellView {
public:
    static constexpr int GuideStep = 10;

    Config::l_AwardConfig Config;
    Config::LevelType levelType = Config::LevelType::None;

    void RefGameViewClick(const Config::l_AwardConfig& award, Config::LevelType type, bool reached);
    // The cell after its claim: the mark shown, the button gone.
    void SetClaimed();

protected:
    void OnButtonClick() override;
};

} // namespace Game::UI::Hud
