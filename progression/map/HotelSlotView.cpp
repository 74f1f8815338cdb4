/*
 * Fills one hotel slot and passes a press on with the slot's scene index. Initialize hides the
 * button on the hotel being played, so that one can't be chosen, and stores the index that
 * OnSlotButtonClick sends.
 */
#include "progression/map/HotelSlotView.h"

namespace Game::UI::Hud {

void HotelSlotView::Initialize(const Config::HotelConfig& config, int currentHotel) {
    _slotHotelSceneIndex = config.SceneIndex;
    if (_icon) _icon->sprite = config.Icon;
    if (_labelText) _labelText->text = config.Label;
    const bool here = config.SceneIndex == currentHotel;
    if (_button) _button->gameObject().SetActive(!here);
    if (_youAreHereHolder) _youAreHereHolder->SetActive(here);
}

void HotelSlotView::OnSlotButtonClick() {
    ON_SLOT_CLICK.Invoke(_slotHotelSceneIndex);
}

void HotelSlotView::OnEnable() {
    if (_button) _button->onClick += {this, &HotelSlotView::OnSlotButtonClick};
}

void HotelSlotView::OnDisable() {
    if (_button) _button->onClick -= {this, &HotelSlotView::OnSlotButtonClick};
}

} // namespace Game::UI::Hud
