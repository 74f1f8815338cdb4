/*
 * Runs the high gift window: it condenses the pack's award rows into four figures for the view,
 * formats the offer's time and grants the pack. The overrides work on the `shop` row and the
 * `awards` held by the base. Taking the pack first writes the grant, then closes this window and
 * opens the award window.
 */
#include "progression/activity/ActivityHudMediator.h"

#include "data/config/ConstConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/TimeUtil.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;

ActivityHudMediator::ActivityHudMediator()
    : GiftOfferMediator({Config::ShopType::HighGift, ConstConfig::HighGift, AdvertSlot, AdvertPlacement}) {}

// Without a shop row the answer is 0 adverts.
int ActivityHudMediator::AdvertsNeeded() const {
    return shop != nullptr ? shop->AdvPrice : 0;
}

// Pearls and fame plates add up, while the ride and the skin keep the last row read: pearl rows of
// 50 and 30 show 80, but rides 2 and 5 show only 5.
void ActivityHudMediator::OnGameView() {
    int pearl = 0;
    int famePlate = 0;
    int ride = 0;
    int skinPicture = 0; // a pack without a skin shows no skin item
    for (const Config::l_AwardConfig& award : awards) {
        switch (award.AwardCode) {
        case AwardType::Pearl:
            pearl += award.AwardCount;
            break;
        case AwardType::FamePlate:
            famePlate += award.AwardCount;
            break;
        case AwardType::Carrier:
            ride = award.AwardCount;
            break;
        case AwardType::Skin: {
            // For a skin the count is a table id, not an amount. The view gets the row's `Uid`,
            // and a missing row gives 0, which hides the item.
            const Config::l_PersonPifuConfig* skin = Config::l_PersonPifuConfig::FindById(award.AwardCount);
            if (skin == nullptr)
                Engine::Log::Error("high gift: the skin " + std::to_string(award.AwardCount) +
                                   " of its pack has no row in the skin table; it is not shown");
            skinPicture = skin != nullptr ? skin->Uid : 0;
            break;
        }
        default:
            break;
        }
    }
    View()->OnGameView(pearl, famePlate, ride, skinPicture);
}

std::string ActivityHudMediator::TimesText() const {
    return Utilities::TimeUtil::GetTimeFormat(Model()->TimesModel().Ref_Time_HighGift);
}

void ActivityHudMediator::OnGetAward() {
    Domain::GameModel* model = Model();
    if (model == nullptr || shop == nullptr) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    {
        // The pack, the mark that it was taken and the end of its run: one commit, so a kill
        // can neither lose the pack nor let it be taken twice.
        Engine::PrefsCommitScope commit;
        hub.OnGetAward(awards);
        model->SaveActivity(ConstConfig::HighGift);
        hub.DelShowActivity(ConstConfig::HighGift);
        SaveAndNotify();
    }
    Engine::Log::Info("offer: " + std::string(ConstConfig::HighGift) + " taken for good");
    CloseButtonClick();
    // Opened after the commit block has ended, and with ShowOnly because the pack is already
    // granted.
    hub.OpenWindow<ComAwardHudMediator>(awards, ComAwardMode::ShowOnly);
}

} // namespace Game::UI::Hud
