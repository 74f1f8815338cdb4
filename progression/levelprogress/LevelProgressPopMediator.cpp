/*
 * Fills the pop-up's two track items, totals their rewards and passes a choice on as an event.
 * Show draws the items before it sets their captions, since the drawing decides whether a button
 * may be pressed and the caption depends on that. A press goes from the item through BuyBtnClick
 * to OnGetAward, which reports the track and starts the closing; _closing then blocks further
 * choices and closings until the next Show.
 */
#include "progression/levelprogress/LevelProgressPopMediator.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;

namespace {
constexpr const char* UnpricedCaption = "解锁";
} // namespace

Injection::InjectFieldList LevelProgressPopMediator::InjectFields() const {
    return Injection::Inject<&LevelProgressPopMediator::_hudManager,
                             &LevelProgressPopMediator::_gameManager>();
}

std::string LevelProgressPopMediator::PriceCaption(int track) {
    const std::vector<const Config::l_ShopConfig*> shops =
        LoadResourceController::GetInstance().LevelProgressShops();
    // Track n uses shop row n - 1, so track 2 reads shops[1]; a number outside the list gets the
    // caption without a price.
    if (track < 1 || track > static_cast<int>(shops.size())) return UnpricedCaption;
    const Config::l_ShopConfig& shop = *shops[static_cast<size_t>(track - 1)];
    // A price of 30 in Yuan becomes "¥30"; with another currency code it is the bare "30".
    return (shop.CurrencyCode == AwardType::Yuan ? "¥" : "") + std::to_string(shop.Price);
}

LevelProgressPopItemView* LevelProgressPopMediator::Item(int track) const {
    LevelProgressPopView* view = View();
    if (view == nullptr) return nullptr;
    // Only tracks 1 and 2 have an item, so callers check the result for null.
    return track == 1 ? view->_itemgaoji.Get() : track == 2 ? view->_itemzhuanye.Get() : nullptr;
}

void LevelProgressPopMediator::Show() {
    _closing = false;
    LevelProgressPopView& view = *View();
    LoadResourceController::GetInstance().GetLevelProgressData();
    BindClick(view._closeButton, true, this, &LevelProgressPopMediator::CloseButtonClick);
    if (view._topicNameText) view._topicNameText->text = fundConfig.Name;
    if (_gameManager != nullptr && _gameManager->Model) {
        if (view._dateMsgitem) {
            view._dateMsgitem->SetMaxLevels(_gameManager->MaxLevels());
            view._dateMsgitem->SetMaxProgress(_gameManager->MaxProgress(_gameManager->Model->LoadLvl(0)));
        }
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage,
                                                       _gameManager->Model.get());
    }
    FillItems();
    for (int track = 1; track <= 2; ++track)
        if (LevelProgressPopItemView* item = Item(track)) {
            item->ON__LevelProgressPop_CLICK += {this, &LevelProgressPopMediator::BuyBtnClick};
            item->RefPrice(PriceCaption(track));
        }
}

void LevelProgressPopMediator::FillItems() {
    // The totals run on over the tracks: the Special item shows High and Special together.
    int pearls = 0;
    int cash = 0;
    int famePlates = 0;
    int skin = -1;
    // Entry 0 has no item in this pop-up and stays out of the totals. If entry 1 gives 100 pearls
    // and entry 2 gives 300, the first item shows 100 and the second 400.
    for (size_t j = 1; j < fundLevels.size(); ++j) {
        const Config::l_FundLevelConfig& track = fundLevels[j];
        for (const Config::l_AwardConfig* award : Config::l_AwardConfig::FindGroup(track.ItemAwardGroup)) {
            if (award->AwardCode == AwardType::Pearl) pearls += award->AwardCount;
            if (award->AwardCode == AwardType::Cash) cash += award->AwardCount;
            if (award->AwardCode == AwardType::FamePlate) famePlates += award->AwardCount;
        }
        // For a skin award the count field carries the number of the skin. The last one found
        // wins, and it stays in place for the next track when that one has none.
        for (const Config::l_AwardConfig* award : Config::l_AwardConfig::FindGroup(track.AwardGroup))
            if (award->AwardCode == AwardType::Skin) skin = award->AwardCount;
        if (LevelProgressPopItemView* item = Item(static_cast<int>(j)))
            item->OnGameView(track, static_cast<int>(j), pearls, cash, famePlates, skin);
    }
}

void LevelProgressPopMediator::BuyBtnClick(int track) {
    if (_closing) return; // the choice is made
    const LevelProgressPopItemView* item = Item(track);
    // The item's own state decides, so a track that is already open or still has no caption is
    // refused.
    if (item != nullptr && item->IsCanBuyClick()) OnGetAward(track);
}

void LevelProgressPopMediator::OnGetAward(int track) {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_LevelProgressVersionPopBuy,
                                                   std::to_string(track));
    LoadResourceController::GetInstance().OnCommonHintClick(BoughtHint);
    // This sets _closing, so a second press during the closing animation can't report a track
    // again.
    CloseButtonClick();
}

void LevelProgressPopMediator::CloseButtonClick() {
    LevelProgressPopView* view = View();
    if (view == nullptr || _closing) return;
    _closing = true;
    // The window is hidden only once the animation has ended, so the view stays up to play it.
    view->TweenOffClick([this] {
        if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
    });
}

void LevelProgressPopMediator::Hide() {
    LevelProgressPopView& view = *View();
    BindClick(view._closeButton, false, this, &LevelProgressPopMediator::CloseButtonClick);
    // Takes off the listeners that Show added; left in place, they would pile up with each
    // opening.
    for (int track = 1; track <= 2; ++track)
        if (LevelProgressPopItemView* item = Item(track))
            item->ON__LevelProgressPop_CLICK -= {this, &LevelProgressPopMediator::BuyBtnClick};
}

} // namespace Game::UI::Hud
