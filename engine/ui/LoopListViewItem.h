#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

// One row of a LoopListView: made from one of the list's named templates and reused for any index.
class LoopListViewItem : public MonoBehaviour {
public:
    std::string ItemPrefabName; // the template it was made from
    int ItemIndex = -1;         // the index it shows now, -1 while pooled
};

} // namespace Engine
