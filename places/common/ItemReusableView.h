#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/ItemFillBarView.h"

namespace Game::Level {

// A pad view that is used and made ready again (a bed, a horse stall, a bonfire seat): one
// mesh set for its available look and one for its used look, a variant per decoration style.
class ItemReusableView : public ItemFillBarView {
public:
    Engine::Ref<ConstructionItemView> _available;
    Engine::Ref<ConstructionItemView> _used;

    // Available: pops the available variant (unless it is already shown), shows it and hides
    // every used variant; used: shows the used variant and hides every available one.
    void SetVisual(bool isAvailable, int visualIndex);
    // Where a cleaning effect plays: the first available variant's position.
    Engine::Vector3 GetVfxPos() const;
    Engine::Ref<ConstructionItemView> Available() const { return _available; }
    Engine::Ref<ConstructionItemView> Used() const { return _used; }
};

} // namespace Game::Level
