/*
 * Supplies a pad's landing and guest points, using the pad's own position for one left unset.
 */
#include "places/common/ItemAimView.h"

namespace Game::Level {

Engine::Vector3 ItemAimView::AimPosition() const {
    return _aimTransform ? _aimTransform->position() : Position();
}

Engine::Vector3 ItemAimView::CustomerPosition() const {
    return _customerPosition ? _customerPosition->position() : Position();
}

} // namespace Game::Level
