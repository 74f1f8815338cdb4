/*
 * Draws one reward and passes its claim press on to the window. The state is worked out from the
 * row, the record and the track at each draw, and the inputs are kept so that Refresh can repeat
 * the draw with a changed record. The item does not grant anything itself: PassCardList::Claim
 * does, and leaves a follow-up in `actions` for the end of the reward's flight.
 */
#include "progression/passcard/PassCardItemItemView.h"

#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/PassCardStorage.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;

void PassCardItemItemView::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PassCardItemItemView::SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void PassCardItemItemView::Keep(const PassCardLevel& row, const Game::Config::l_AwardConfig& award, bool high) {
    Config = row;
    AwardConfig = award;
    IsHigh = high;
}

void PassCardItemItemView::RefGameViewClick(const PassCardLevel& row, const Game::Config::l_AwardConfig& award,
                                            const Game::Config::PassCardStorage& card, bool high) {
    // Keeping the inputs comes first, because DrawAmountAndIcon reads the stored AwardConfig and
    // not the parameter.
    Keep(row, award, high);
    const PassCardRewardState state = PassCardTrack::Reward(row, card, high);
    DrawAmountAndIcon();
    SetShown(_show, !state.claimed);
    SetShown(_yet, state.claimed);
    SetShown(_suo, state.locked);
    SetShown(_buttonGet, state.claimable());
    if (_buttonGet) _buttonGet->interactable = state.claimable();
    // This is a snapshot of the last draw, so the item must be refreshed after a claim for
    // CanClaim to turn false.
    _claimable = state.claimable();
}

void PassCardItemItemView::DrawAmountAndIcon() {
    if (_priceTypeText) _priceTypeText->text = Utilities::MathUtil::NiceCash(AwardConfig.AwardCount);
    if (!_priceType) return;
    // For these two types AwardCount picks the icon instead of telling an amount: a count of 7
    // asks for icon 7, and the number is blanked below. Other types ask with 0 and keep their
    // amount.
    const bool byAmount = AwardConfig.AwardCode == AwardType::Carrier || AwardConfig.AwardCode == AwardType::Skin;
    const std::optional<Sprite> icon =
        LoadResourceController::GetInstance().GetMoneyIcon(AwardConfig.AwardCode, byAmount ? AwardConfig.AwardCount : 0);
    _priceType->sprite = icon ? icon->path : std::string();
    if (byAmount && _priceTypeText) _priceTypeText->text.clear();
}

void PassCardItemItemView::OnButtonClick() {
    ON_ITEM_CLICK.Invoke(this, IsHigh);
}

void PassCardItemItemView::OnEnable() {
    BindClick(_buttonGet, true, this, &PassCardItemItemView::OnButtonClick);
    Events::EventManager::Instance().onEvent(ConstConfig::Event_ListenCashTwen, this, [this](const std::any& what) {
        const auto* text = std::any_cast<std::string>(&what);
        // The payload must be a std::string, as a plain character pointer would not match the
        // cast. `actions` stays set after it runs, so it has to bear being run again.
        if (text != nullptr && *text == "all" && actions) actions();
    });
}

void PassCardItemItemView::OnDisable() {
    BindClick(_buttonGet, false, this, &PassCardItemItemView::OnButtonClick);
    Events::EventManager::Instance().offEvent(ConstConfig::Event_ListenCashTwen, this);
}

} // namespace Game::UI::Hud
