#include "places/common/ItemFillBarView.h"

namespace Game::Level {

void ItemFillBarView::OnModelChanged(ItemModel* model) {
    if (!_fillBar) return;
    const bool pending = model->Duration > 0.0f;
    if (_fillBar->_holder) _fillBar->_holder->SetActive(pending);
    if (_fillBar->_marker) _fillBar->_marker->SetActive(pending);
    if (!pending || !_fillBar->_fillImage) return;
    // A nominal of 0 with work pending would divide by zero: such a bar shows full.
    const float fill = model->DurationNominal > 0.0f ? model->Duration / model->DurationNominal : 1.0f;
    _fillBar->_fillImage->SetFillAmount(fill);
}

} // namespace Game::Level
