#include "services/hud/RoomSlotView.h"

#include "data/config/ConstConfig.h"
#include "data/tables/progression/AwardType.h"
#include "framework/core/EventManager.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

void RoomSlotView::Initialize(const std::string& icon, int visualIndex, int stars, int pearlPrice, int fee) {
    if (_icon)
        if (Engine::Ref<Engine::Image> picture = _icon->gameObject().GetComponent<Engine::Image>())
            picture->sprite = icon;
    _index = visualIndex;
    _reword = stars;
    _consume = pearlPrice;
    if (_starNumText) _starNumText->text = "+" + std::to_string(stars);
    if (_cashNumText) _cashNumText->text = "x" + std::to_string(fee);
    if (_cashNumspr) {
        const std::optional<Sprite> cash =
            LoadResourceController::GetInstance().GetMoneyIcon(Config::AwardType::Cash, 0);
        _cashNumspr->sprite = cash ? cash->path : std::string();
    }
    if (_diabuttonText) _diabuttonText->text = std::to_string(pearlPrice);
}

void RoomSlotView::RefBtnState(bool interactable) {
    for (const Engine::Ref<Engine::Button>& button : {_icon, _button, _diabutton})
        if (button) button->interactable = interactable;
}

void RoomSlotView::OnSlotButtonClick() {
    if (!IsPaid()) {
        ON_SLOT_CLICK.Invoke(_index, _reword);
        return;
    }
    const std::vector<std::string>& placements = ConstConfig::TapDBConfig();
    const std::string placement =
        AdvertPlacement < static_cast<int>(placements.size()) ? placements[AdvertPlacement] : "";
    // The advert may answer after the slot is gone with its window's scene.
    LoadResourceController::GetInstance().PlayAdvClick(
        [slot = Engine::Ref<RoomSlotView>(this)](bool completed) {
            if (slot) slot->CompleteMethod(completed);
        },
        placement);
}

void RoomSlotView::CompleteMethod(bool completed) {
    if (completed) ON_SLOT_CLICK.Invoke(_index, _reword);
}

void RoomSlotView::OnDiaSlotButtonClick() {
    if (LoadResourceController::GetInstance().IsMoneyDeficit(Config::AwardType::Pearl, _consume, false))
        ON_SLOT_CLICK.Invoke(_index, _reword);
}

void RoomSlotView::OnIconButtonClick() {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::EventRoomSlotChoose, false);
    if (_chooseOn) _chooseOn->SetActive(true);
    ON_SLOT_PREVIEW.Invoke(_index);
}

void RoomSlotView::ChooseStateClick(const std::any& shown) {
    const bool* on = std::any_cast<bool>(&shown);
    if (on && _chooseOn) _chooseOn->SetActive(*on);
}

void RoomSlotView::Bind(bool on) {
    BindClick(_button, on, this, &RoomSlotView::OnSlotButtonClick);
    BindClick(_icon, on, this, &RoomSlotView::OnIconButtonClick);
    BindClick(_diabutton, on, this, &RoomSlotView::OnDiaSlotButtonClick);
}

void RoomSlotView::OnEnable() {
    if (_chooseOn) _chooseOn->SetActive(false);
    Events::EventManager::Instance().onEvent(ConstConfig::EventRoomSlotChoose, this,
                                             [this](const std::any& shown) { ChooseStateClick(shown); });
    Bind(true);
    RefBtnState(true);
}

void RoomSlotView::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::EventRoomSlotChoose, this);
    Bind(false);
}

} // namespace Game::UI::Hud
