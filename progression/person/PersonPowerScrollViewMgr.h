#pragma once

#include <vector>

#include "data/tables/progression/l_PersonPowerConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/LoopListView.h"
#include "progression/person/PersonPowerView.h"

namespace Game::UI::Hud {

// Feeds the power ladder to the recycling list beside it: only the rows in view exist, each a
// copy of the list's template "personPowerItem" initialised for the index it shows. The rows
// are set at the first opening and kept; later openings only move the list.
class PersonPowerScrollViewMgr : public Engine::MonoBehaviour {
public:
    static constexpr const char* ItemTemplate = "personPowerItem";
    static constexpr int RowsAbove = 3; // the current step shows this many rows from the top

    Engine::Ref<Engine::LoopListView> mLoopListView;
    std::vector<const Config::l_PersonPowerConfig*> mItemDataList;

    void SetTotalItem(const std::vector<const Config::l_PersonPowerConfig*>& rows);
    void MovePanelToItemIndex(int index);
    // The shown row leading to `level`, or null.
    Engine::Ref<PersonPowerView> OnGetItemPowerView(int level) const;

    Engine::Ref<Engine::LoopListViewItem> OnGetItemByIndex(Engine::LoopListView& list, int index);
    const Config::l_PersonPowerConfig* GetItemDataByIndex(int index) const;
    int TotalItemCount() const { return static_cast<int>(mItemDataList.size()); }
};

} // namespace Game::UI::Hud
