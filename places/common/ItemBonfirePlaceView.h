#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemReusableView.h"

namespace Game::Level {

// A bonfire seat: besides its available and used looks, the look while guests sit there.
class ItemBonfirePlaceView : public ItemReusableView {
public:
    // The seat's states: 0 available, 1 guests seated, 2 used.
    static constexpr int Available = 0;
    static constexpr int Seated = 1;
    static constexpr int UsedState = 2;

    Engine::Ref<ConstructionItemView> _waiting;

    // Seated: the waiting look only; otherwise the reusable look (available for state 0, in
    // variant 0) with the waiting look hidden.
    void SetVisual(int state);
    using ItemReusableView::SetVisual;
};

} // namespace Game::Level
