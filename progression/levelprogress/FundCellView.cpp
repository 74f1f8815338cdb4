/*
 * Holds what the reward cells share: drawing the reward, starting its flight and learning of the
 * landing. FlyIn stores a callback, and the event handler runs it once when the event carries the
 * text "all". Listening lasts from OnEnable to OnDisable.
 */
#include "progression/levelprogress/FundCellView.h"

#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;

void FundCellView::DrawReward(AwardType type, int count) {
    if (_priceTypeText) _priceTypeText->text = Utilities::MathUtil::NiceCash(count);
    // For a skin or a carrier the count selects the picture instead of giving an amount, so it
    // goes to GetMoneyIcon and its text is cleared.
    const bool ownPicture = type == AwardType::Skin || type == AwardType::Carrier;
    if (ownPicture && _priceTypeText) _priceTypeText->text.clear();
    if (!_priceType) return;
    const auto icon = LoadResourceController::GetInstance().GetMoneyIcon(type, ownPicture ? count : 0);
    _priceType->sprite = icon ? icon->path : std::string();
    if (ownPicture) {
        _priceType->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (auto rect = _priceType->gameObject().GetComponent<Engine::RectTransform>())
            rect->anchoredPosition = {0.0f, 0.0f};
    }
    // Comes after the sprite is set, because the native size is that of the current picture.
    _priceType->SetNativeSize();
}

void FundCellView::FlyIn(AwardType type, int count, std::function<void()> landed) {
    // Stored before the flight starts, so that a landing reported during the call still finds it.
    // A second FlyIn replaces a callback that is still waiting.
    _landed = std::move(landed);
    LoadResourceController::ShoujiTween(type, transform().position(), count);
}

void FundCellView::OnEnable() {
    Events::EventManager::Instance().onEvent(ConstConfig::Event_ListenCashTwen, this,
                                             [this](const std::any& what) {
                                                 const auto* text = std::any_cast<std::string>(&what);
                                                 if (text == nullptr || *text != "all" || !_landed) return;
                                                 // Taken out before the call, so a callback that
                                                 // starts another FlyIn does not lose the new one.
                                                 // The explicit null is needed because a moved-from
                                                 // std::function has an unspecified state.
                                                 std::function<void()> landed = std::move(_landed);
                                                 _landed = nullptr;
                                                 landed();
                                             });
    if (_showbutton) _showbutton->onClick += {this, &FundCellView::OnButtonClick};
}

void FundCellView::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_ListenCashTwen, this);
    _landed = nullptr; // a flight still under way lands unheard: the claim was saved already
    if (_showbutton) _showbutton->onClick -= {this, &FundCellView::OnButtonClick};
}

} // namespace Game::UI::Hud
