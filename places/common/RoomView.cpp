/*
 * Switches a room's night light and cleaning board, each skipped when its reference is empty.
 */
#include "places/common/RoomView.h"

namespace Game::Level {

void RoomView::SetDarkLight(bool isOn) {
    if (_lightDark) _lightDark->SetActive(isOn);
}

void RoomView::SetCleanningBoard(bool isOn) {
    if (_cleanningBoard) _cleanningBoard->SetActive(isOn);
}

} // namespace Game::Level
