#pragma once

#include "engine/core/Ref.h"
#include "places/common/FillBarView.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A pad view with a progress bar: the bar and its marker show while work is pending
// (Duration > 0), filled to Duration / DurationNominal, so the bar empties as the work is
// done and a delivery pad waiting for its goods shows a full bar.
class ItemFillBarView : public ItemView {
public:
    Engine::Ref<FillBarView> _fillBar;

    Engine::Ref<FillBarView> FillBar() const { return _fillBar; }

protected:
    void OnModelChanged(ItemModel* model) override;
};

} // namespace Game::Level
