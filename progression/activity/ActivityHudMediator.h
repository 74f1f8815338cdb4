#pragma once

#include <string>

#include "progression/activity/ActivityHudView.h"
#include "progression/activity/GiftOfferMediator.h"

namespace Game::UI::Hud {

// The high gift: a pack of pearls, fame plates, a ride and a skin, once per account, for the
// row's `AdvPrice` adverts (shown as watched/needed against that same count) or at once for a
// Yuan row. The grant, the taken mark and the end of the run reach the disk together; the
// window then closes as by its close button and the award window shows the pack.
class ActivityHudMediator : public GiftOfferMediator<ActivityHudView> {
public:
    static constexpr const char* AdvertPlacement = "ads_TapDB_incent_activity";
    static constexpr int AdvertSlot = 0;

    ActivityHudMediator();

    void OnGetAward() override;

protected:
    int AdvertsNeeded() const override;
    void OnGameView() override;
    std::string TimesText() const override;
};

} // namespace Game::UI::Hud
