/*
 * Supplies the surprise gift's own steps to GiftOfferMediator: the pack with its bonus, the
 * countdown text, the discount and the grant. The bonus is read from the model when the window
 * draws and kept in `_bonus`, so the pack drawn and the pack granted rest on the same number.
 */
#include "progression/activity/SpecialOfferHudMediator.h"

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/TimeUtil.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"

namespace Game::UI::Hud {

using Config::AwardType;

namespace {
bool CarriesBonus(AwardType type) {
    return type == AwardType::Pearl || type == AwardType::FamePlate;
}
} // namespace

SpecialOfferHudMediator::SpecialOfferHudMediator()
    : GiftOfferMediator(
          {Config::ShopType::SurpriseGift, Config::ConstConfig::SurpriseGift, AdvertSlot, AdvertPlacement}) {}

// Works on a copy, so `awards` keeps the table's amounts and repeated calls do not pile up the
// bonus. With a bonus of 2, a row of 10 pearls becomes 12; two pearl rows would each gain 2.
std::vector<Config::l_AwardConfig> SpecialOfferHudMediator::AwardsShown() const {
    std::vector<Config::l_AwardConfig> shown = awards;
    for (Config::l_AwardConfig& award : shown)
        if (CarriesBonus(award.AwardCode)) award.AwardCount += _bonus;
    return shown;
}

void SpecialOfferHudMediator::OnGameView() {
    // Must come before AwardsShown, which adds this value. The loop then sums, since the pack may
    // hold several rows of one type.
    _bonus = Model()->Activity_Spectial();
    int pearl = 0;
    int famePlate = 0;
    for (const Config::l_AwardConfig& award : AwardsShown()) {
        if (award.AwardCode == AwardType::Pearl) pearl += award.AwardCount;
        if (award.AwardCode == AwardType::FamePlate) famePlate += award.AwardCount;
    }
    View()->OnGameView(pearl, famePlate);
}

std::string SpecialOfferHudMediator::TimesText() const {
    const int left = Model()->TimesModel().Dur_Time_SurpriseGift;
    // Once no time is left the countdown is blank, not zero.
    return left > 0 ? Utilities::TimeUtil::GetTimeFormat(left) : std::string();
}

void SpecialOfferHudMediator::RefPriceExtras() {
    View()->RefDiscount(Storage->surpriseGiftCurrentRatio);
}

void SpecialOfferHudMediator::OnGetAward() {
    Domain::GameModel* model = Model();
    if (model == nullptr || shop == nullptr) return;
    // One list serves both the grant and the award window, so what is shown cannot differ from
    // what was given.
    const std::vector<Config::l_AwardConfig> granted = AwardsShown();
    // Hidden at once, without the closing slide: the award window takes its place.
    HideNow();
    {
        // The pack, the advert count starting again and the larger next pack: one commit.
        Engine::PrefsCommitScope commit;
        LoadResourceController::GetInstance().OnGetAward(granted);
        AdvertsWatched() = 0;
        model->SetActivity_Spectial(model->Activity_Spectial() + 1);
        // Comes after the counter and the bonus have changed, so the save covers both.
        SaveAndNotify();
    }
    Engine::Log::Info("offer: " + std::string(Config::ConstConfig::SurpriseGift) + " taken, bonus now " +
                      std::to_string(model->Activity_Spectial()));
    LoadResourceController::GetInstance().OpenWindow<ComAwardHudMediator>(granted, ComAwardMode::ShowOnly);
}

} // namespace Game::UI::Hud
