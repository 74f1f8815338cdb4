#pragma once

#include <string>

#include "progression/activity/GiftOfferMediator.h"
#include "progression/activity/SpecialOfferHudView.h"

namespace Game::UI::Hud {

// The surprise gift: pearls and fame plates for a number of adverts (its current price), or at
// once for a Yuan row. Every grant raises the model's bonus by one (at most five), which every
// pearl and fame-plate amount of the pack carries; the run of the offer goes on, so the player
// may take it again for the full advert count. A grant hides the window at once, then shows
// what was granted in the award window.
class SpecialOfferHudMediator : public GiftOfferMediator<SpecialOfferHudView> {
public:
    static constexpr const char* AdvertPlacement = "ads_TapDB_incent_special";
    static constexpr int AdvertSlot = 1;

    SpecialOfferHudMediator();

    void OnGetAward() override;

    // The pack as this opening offers it: the reward rows with the bonus on pearls and fame plates.
    std::vector<Game::Config::l_AwardConfig> AwardsShown() const;

protected:
    int AdvertsNeeded() const override { return cureentPrice; }
    void OnGameView() override;
    std::string TimesText() const override;
    void RefPriceExtras() override;

private:
    int _bonus = 0; // the model's bonus when the window drew the pack
};

} // namespace Game::UI::Hud
