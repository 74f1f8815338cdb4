// The timed offers (high gift, surprise gift, cash exchange) and their prices.
#include "services/LoadResourceController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Log.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/SpecialOfferHudMediator.h"

namespace Game {

using Config::ButtonType;
using Config::ConstConfig;

// One timed offer: its row, its two countdowns and the slots of the time away still to take
// from them.
struct LoadResourceController::Offer {
    std::string_view name;
    const Config::l_ShopConfig* row = nullptr;
    int* dur = nullptr;
    int* ref = nullptr;
    // Indexes into _awaySeconds. Each offer owns a pair, the even one for its open time and the
    // odd one for its wait, so taking one never touches another's.
    int durSlot = 0;
    int refSlot = 0;

    bool Valid() const { return row != nullptr && dur != nullptr && ref != nullptr; }
};

// The countdown pointers lead into the shared times model, so work on the returned copy changes
// the real counters. An unknown name, a missing row or a missing times model gives an offer whose
// Valid() is false, and callers check that before following the pointers.
LoadResourceController::Offer LoadResourceController::OfferOf(std::string_view name) const {
    Offer offer;
    offer.name = name;
    Config::ActivityTimesConfig* times = _timesModel;
    if (name == ConstConfig::HighGift) {
        offer.row = highGift;
        if (times) offer.dur = &times->Dur_Time_HighGift, offer.ref = &times->Ref_Time_HighGift;
        offer.durSlot = 0, offer.refSlot = 1;
    } else if (name == ConstConfig::SurpriseGift) {
        offer.row = surpriseGift;
        if (times) offer.dur = &times->Dur_Time_SurpriseGift, offer.ref = &times->Ref_Time_SurpriseGift;
        offer.durSlot = 2, offer.refSlot = 3;
    } else if (name == ConstConfig::ShopCash) {
        offer.row = shopCash;
        if (times) offer.dur = &times->Dur_Time_ShopCash, offer.ref = &times->Ref_Time_ShopCash;
        offer.durSlot = 4, offer.refSlot = 5;
    }
    return offer;
}

// Accepts only a whole, non-negative number that fills the entire text: "12" gives 43200, while
// "", "1.5" and "12h" set ok to false and give 0. The upper limit of 596523 hours keeps the
// product inside an int.
int LoadResourceController::HoursToSecondsOf(std::string_view hours, bool& ok) {
    int value = 0;
    const auto [end, error] = std::from_chars(hours.data(), hours.data() + hours.size(), value);
    ok = !hours.empty() && error == std::errc{} && end == hours.data() + hours.size() && value >= 0 &&
         value <= INT32_MAX / 3600;
    return ok ? value * 3600 : 0;
}

int LoadResourceController::OfferSeconds(const Offer& offer, const std::string& hours) {
    bool ok = false;
    const int seconds = HoursToSecondsOf(hours, ok);
    // A bad text counts as 0 seconds. The key holds the offer's name, so each offer has its own
    // log entry.
    if (!ok)
        LogOnce("hours:" + std::string(offer.name), "services hub: the offer " + std::string(offer.name) +
                                                        " has no whole hours: \"" + hours + "\"");
    return seconds;
}

// Reads and clears the slot, so one absence is subtracted from a countdown only once however often
// the offers are refreshed.
int LoadResourceController::TakeAwaySeconds(int slot) {
    const int away = _awaySeconds[static_cast<std::size_t>(slot)];
    _awaySeconds[static_cast<std::size_t>(slot)] = 0;
    return away;
}

bool LoadResourceController::IsActivityTime(std::string_view name) const {
    const Domain::GameModel* model = Model();
    return model != nullptr && model->IsShowGetActivity(name);
}

void LoadResourceController::SaveShowActivity(std::string_view name) {
    if (Domain::GameModel* model = Model()) model->SaveShowActivity(name);
}

void LoadResourceController::DelShowActivity(std::string_view name) {
    if (Domain::GameModel* model = Model()) model->DelShowActivity(name);
}

// The log of an offer's runs ("offer: Surprise_Gift started, 43200 s open"): what a headless
// run shows of the timed offers.
void LoadResourceController::LogOfferRun(const Offer& offer, std::string_view what) {
    std::string line = "offer: " + std::string(offer.name) + " " + std::string(what);
    if (offer.dur != nullptr && *offer.dur > 0) line += ", " + std::to_string(*offer.dur) + " s open";
    if (offer.ref != nullptr && *offer.ref > 0) line += ", back in " + std::to_string(*offer.ref) + " s";
    Engine::Log::Info(line);
}

void LoadResourceController::OnOfferRunChanged(const Offer& offer, std::string_view what) {
    LogOfferRun(offer, what);
    // A gift's button shows while its run lasts (and the HUD counts its time only then): it
    // follows the run at once, not at the next refresh of the buttons.
    if (offer.name != ConstConfig::ShopCash) RefActionBtn_Activity();
}

// --- End of the open and waiting times --------------------------------------------------------

void LoadResourceController::UpdateDurTime(const Offer& offer) {
    // Does nothing until the open time has run out. An overshoot such as -200 is then set to 0,
    // since other code tests for exactly 0.
    if (!offer.Valid() || *offer.dur > 0) return;
    *offer.dur = 0;
    // Remembered before the mark is deleted, so that the end is announced once and not again on
    // later calls with the time still at 0.
    const bool ended = IsActivityTime(offer.name);
    if (ended) DelShowActivity(offer.name);
    // The wait is filled only when none is running; a repeated call must not restart it.
    if (offer.row->IsOpenActivity && *offer.ref == 0) {
        *offer.ref = OfferSeconds(offer, offer.row->RefreshTime);
    }
    if (ended) OnOfferRunChanged(offer, "ended");
}

void LoadResourceController::UpdateRefTime(const Offer& offer) {
    // The counterpart of UpdateDurTime: it acts once the wait is at or below 0, and only for
    // offers whose row allows them to return.
    if (!offer.Valid() || !offer.row->IsOpenActivity || *offer.ref > 0) return;
    // A high gift taken is gone for good: its wait may still run out, but it never comes back.
    if (offer.name == ConstConfig::HighGift && Model() != nullptr && Model()->IsGetActivity(offer.name)) return;
    *offer.ref = 0;
    // An offer already marked as running is not announced a second time.
    const bool back = !IsActivityTime(offer.name);
    if (back) SaveShowActivity(offer.name);
    // An open time still counting is kept, so only a spent one is filled from the row.
    if (*offer.dur == 0) {
        *offer.dur = OfferSeconds(offer, offer.row->DurationTime);
    }
    if (back) OnOfferRunChanged(offer, "back");
}

void LoadResourceController::HighGiftUpdateDurTime() {
    UpdateDurTime(OfferOf(ConstConfig::HighGift));
}
void LoadResourceController::SurpriseUpdateDurTime() {
    UpdateDurTime(OfferOf(ConstConfig::SurpriseGift));
}
void LoadResourceController::ShopCashUpdateDurTime() {
    UpdateDurTime(OfferOf(ConstConfig::ShopCash));
}
void LoadResourceController::HighGiftUpdateRefTime() {
    UpdateRefTime(OfferOf(ConstConfig::HighGift));
}
void LoadResourceController::SurpriseUpdateRefTime() {
    UpdateRefTime(OfferOf(ConstConfig::SurpriseGift));
}
void LoadResourceController::ShopCashUpdateRefTime() {
    UpdateRefTime(OfferOf(ConstConfig::ShopCash));
}

// --- Advancing the running offers -------------------------------------------------------------

void LoadResourceController::AdvanceGift(const Offer& offer) {
    // Moves a running offer on by the time away. The open time is settled before the wait, because
    // UpdateDurTime may end the run and start the wait that the second half handles.
    if (!offer.Valid()) return;
    const bool isShopCash = offer.name == ConstConfig::ShopCash;
    // Cash exchange has no level condition or window: it begins its run here as soon as it is idle
    // with no time left. The new run starts at full length, with no time away taken from it.
    if (isShopCash && *offer.dur == 0 && !IsActivityTime(offer.name)) {
        SaveShowActivity(offer.name);
        *offer.dur = OfferSeconds(offer, offer.row->DurationTime);
        LogOfferRun(offer, "started");
        return;
    }
    // For a gift with no open time left, the slot is left untouched instead of being used up.
    if (isShopCash || *offer.dur > 0) *offer.dur -= TakeAwaySeconds(offer.durSlot);
    UpdateDurTime(offer);
    if (!offer.row->IsOpenActivity) return;
    if (*offer.ref > 0) *offer.ref -= TakeAwaySeconds(offer.refSlot);
    UpdateRefTime(offer);
}

// Shortens the wait of an offer that is not running and hands any surplus to its next run. With
// 3600 s to wait and 5000 s away, the wait ends, the offer starts, and 1400 s go into durSlot for
// the next AdvanceGift. With 1000 s away, 2600 s of waiting remain and durSlot becomes 0.
void LoadResourceController::WaitGift(const Offer& offer) {
    if (!offer.Valid() || !offer.row->IsOpenActivity || *offer.ref <= 0) return;
    const int away = TakeAwaySeconds(offer.refSlot);
    // Must be worked out before the subtraction, as UpdateRefTime may reset the countdown.
    const int waited = std::min(away, *offer.ref);
    *offer.ref -= away;
    UpdateRefTime(offer);
    // The time away past the wait belongs to the run it began, and to no other run.
    _awaySeconds[static_cast<std::size_t>(offer.durSlot)] = IsActivityTime(offer.name) ? away - waited : 0;
}

void LoadResourceController::AdvanceShopCash() {
    AdvanceGift(OfferOf(ConstConfig::ShopCash));
}

// Each shown gift takes one of three paths: a running one is advanced, an idle one only waits when
// isOpen is true, and otherwise an idle one that is due starts and opens its window.
void LoadResourceController::RefGameActivity(bool isOpen) {
    Domain::GameModel* model = Model();
    if (model == nullptr || highGift == nullptr || surpriseGift == nullptr) return;
    const int hotel = CurrentHotel();
    const int level = model->LoadLvl(0);

    struct Gift {
        Offer offer;
        bool due;
        bool high;
    };
    // In hotel 1 at level 5 the surprise gift is due but the high gift needs level 6. In any other
    // hotel the high gift is due from level 2 and the surprise gift from level 3.
    const Gift gifts[] = {
        // The high gift checks whether it was taken; its level bounds differ from the surprise gift's.
        {OfferOf(ConstConfig::HighGift),
         !model->IsGetActivity(ConstConfig::HighGift) && (hotel == 1 ? level > 5 : level > 1), true},
        {OfferOf(ConstConfig::SurpriseGift), hotel == 1 ? level >= 5 : level >= 3, false},
    };
    for (const Gift& gift : gifts) {
        if (!gift.offer.Valid() || !gift.offer.row->IsShow) continue;
        if (IsActivityTime(gift.offer.name)) {
            AdvanceGift(gift.offer);
        } else if (isOpen) {
            // A gift waiting for its next run waits the time away less too (the HUD counts its
            // wait during play), so a day away brings it back as a day of play would.
            WaitGift(gift.offer);
        } else {
            if (!gift.due) {
                mGameManager->IsShowAdsUI = false;
                continue;
            }
            // Open time left over is kept as it stands; the window opens in either case.
            if (*gift.offer.dur == 0) {
                SaveShowActivity(gift.offer.name);
                *gift.offer.dur = OfferSeconds(gift.offer, gift.offer.row->DurationTime);
                LogOfferRun(gift.offer, "started");
            }
            if (gift.high)
                OpenWindow<UI::Hud::ActivityHudMediator>();
            else
                OpenWindow<UI::Hud::SpecialOfferHudMediator>();
        }
    }
    // Runs after both gifts are settled, so the buttons show the final state of this pass.
    RefActionBtn_Activity();
}

void LoadResourceController::OnGiftWindowClosed() {
    if (mGameManager != nullptr) mGameManager->IsShowAdsUI = false;
    RefActionBtn_Activity();
}

void LoadResourceController::RefActionBtn_Activity() {
    // Past this guard Model() can be dereferenced in the loop without another check.
    if (highGift == nullptr || surpriseGift == nullptr || Model() == nullptr) return;
    const std::pair<const Config::l_ShopConfig*, std::string_view> gifts[] = {
        {highGift, ConstConfig::HighGift}, {surpriseGift, ConstConfig::SurpriseGift}};
    for (const auto& [row, name] : gifts) {
        Config::HudButtonMode mode;
        mode.type = row == highGift ? ButtonType::HighGift : ButtonType::SurpriseGift;
        mode.active = IsActivityTime(name) && row->IsShow;
        // Called for its effect, not its price: it draws or resets the stored ratio, which the
        // lines below then read. Moving it after them would show the ratio of an earlier run.
        GetActivityPrice(*row, name, 0);
        const Config::ShoppingStorage& shopping = Model()->ShoppingStorage();
        const float ratio =
            row == highGift ? shopping.highGiftCurrentRatio : shopping.surpriseGiftCurrentRatio;
        // A ratio of 1 means full price, so no discount mark is shown.
        mode.discount = mode.times = ratio != 1;
        mode.discountCon = DiscountText(ratio);
        SendButton(mode);
    }
}

// --- Prices ---------------------------------------------------------------------------------

int LoadResourceController::GetActivityPrice(const Config::l_ShopConfig& row, std::string_view name,
                                             int index) {
    Domain::GameModel* model = Model();
    // With no model there is nowhere to keep a ratio, so the full price applies.
    if (model == nullptr) return row.Price;
    Config::ShoppingStorage& shopping = model->ShoppingStorage();
    float* stored = nullptr;
    if (name == ConstConfig::SurpriseGift)
        stored = &shopping.surpriseGiftCurrentRatio;
    else if (name == ConstConfig::HighGift)
        stored = &shopping.highGiftCurrentRatio;
    else if (name == ConstConfig::ShopCash || name == ConstConfig::ShopPearl) {
        std::vector<float>& ratios =
            name == ConstConfig::ShopCash ? shopping.shopCashCurrentRatio : shopping.shopPearCurrentRatio;
        // The cash and pearl lists hold one ratio per shop entry and grow on demand. New entries
        // are 0, meaning not drawn yet. A negative index leaves stored null, so its ratio is used
        // for this call but not kept.
        if (index >= 0) {
            if (static_cast<int>(ratios.size()) <= index)
                ratios.resize(static_cast<std::size_t>(index) + 1, 0.0f);
            stored = &ratios[static_cast<std::size_t>(index)];
        }
    }
    float ratio = stored != nullptr ? *stored : 0.0f;
    int price = row.Price;
    if (IsActivityTime(name)) {
        // One draw per running period: a stored ratio other than 0 or 1 is kept.
        if (ratio == 0 || ratio == 1) ratio = Utilities::MathUtil::RandomRatio(row.PriceRatio);
        // The cast drops the fraction: a ratio of 0.5 on a price of 999 gives 499.
        price = static_cast<int>(ratio * static_cast<float>(row.Price));
    } else {
        // Resetting to 1 outside a run is what makes the next run draw a fresh ratio.
        ratio = 1;
    }
    if (stored != nullptr) *stored = ratio;
    // Every call with a model saves it, even if the ratio did not change.
    model->Save();
    return price;
}

} // namespace Game
