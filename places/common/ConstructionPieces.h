#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/ConstructionItemView.h"

namespace Game::Level {

// Operations on a group of level pieces, shared by the place and area views.
struct ConstructionPieces {
    using List = std::vector<Engine::Ref<ConstructionItemView>>;

    // The active pieces under a holder, the holder included; none without a holder.
    static List Collect(const Engine::Ref<Engine::GameObject>& holder);
    static void HideAll(const List& pieces);
    static void ShowLevel(const List& pieces, int level);
};

} // namespace Game::Level
